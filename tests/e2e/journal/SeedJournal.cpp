// Writes a month of varied check-ins into a data folder before the app starts, for the journal
// and statistics runs and their screenshots:
//   seed_journal DATA_DIR [NEWEST]
// NEWEST is the local date-time of the newest check-in ("2026-03-15T09:00:00", the default). The
// 30 days before it hold harm-free days, two harmed days, days with and without notes, a
// note-only day and a few days with no check-in at all.
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "core/time/DateTime.h"
#include "libs/storage/json/JsonWriter.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/DailyTracksFixture.h"

namespace {

using Morvane::Utils::DateTime;

// Days back from the newest: left out, note only, without a note.
bool Skipped(int day) { return day == 3 || day == 10 || day == 11 || day == 22; }
bool NoteOnly(int day) { return day == 6; }
bool WithoutNote(int day) { return day % 4 == 1; }

std::string Month(const DateTime& newest) {
  TestSupport::DailyTracksFixture::Options options;
  options.days = 30;
  options.newest = newest;
  options.noteLength = 48;
  options.seed = 11;
  const nlohmann::ordered_json all =
      nlohmann::ordered_json::parse(TestSupport::DailyTracksFixture::Generate(options));
  nlohmann::ordered_json month = nlohmann::ordered_json::array();
  for (int day = 0; day < static_cast<int>(all.size()); ++day) {
    if (Skipped(day)) continue;
    nlohmann::ordered_json track = all[static_cast<size_t>(day)];
    if (NoteOnly(day)) track["tags"] = nlohmann::ordered_json::array();
    if (WithoutNote(day)) track["notes"] = "";
    month.push_back(std::move(track));
  }
  return Morvane::Storage::Json::JsonWriter::Write(month);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: seed_journal DATA_DIR [NEWEST]\n");
    return 2;
  }
  try {
    const DateTime newest = DateTime::ParseIso(argc == 3 ? argv[2] : "2026-03-15T09:00:00");
    auto store = Platform::SqlitePreferencesStore::Open(argv[1]);
    if (!store->SetString("daily_tracks", Month(newest))) return 1;
    return store->Flush() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "seed_journal: %s\n", error.what());
    return 1;
  }
}
