/*
 * Reads and writes daily check-ins straight from the "daily_tracks" document in StorageService,
 * keeping nothing in memory between calls. GetAll turns the text into tracks, newest first, and
 * the other lookups search or repeat that result. Save goes the other way, writing the whole list
 * back as one array.
 */
#include "bench/tracks/LiteralTracks.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/domain/tracks/DailyTrackDto.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonWriter.h"

namespace Bench {

using Application::Core::Domain::Tracks::DailyTrackDto;
using Morvane::Storage::StorageService;
using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;

namespace {

// Ignores the time of day: 08:00 and 23:00 on one date match.
bool SameDay(const DateTime& a, const DateTime& b) { return a.Date() == b.Date(); }

}  // namespace

// With nothing stored, the "[]" default yields an empty list.
std::vector<LiteralTracks::DailyTrack> LiteralTracks::GetAll() {
  const auto document =
      Morvane::Storage::Json::JsonDocument::Parse(StorageService::GetString("daily_tracks", "[]"));
  std::vector<DailyTrackDto> records;
  for (auto item : document.Root().AsArray())
    records.push_back(DailyTrackDto::FromJson(item.AsObject()));
  // Newest first, which Get and GetLastFreeHarmTrack rely on; records with equal dates keep their
  // stored order.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.date > b.date; });
  std::vector<DailyTrack> tracks;
  for (const DailyTrackDto& record : records) tracks.push_back(record.ToDomain());
  return tracks;
}

// A day without a stored track gives a new one for that date, which is not saved.
LiteralTracks::DailyTrack LiteralTracks::Get(const DateTime& date) {
  for (DailyTrack& track : GetAll()) {
    if (SameDay(track.GetDate(), date)) return track;
  }
  return DailyTrack(date);
}

// Drops every track of the same day before adding the new one, so a day is replaced, not
// duplicated. The new track goes last whatever its date, since GetAll sorts on reading.
void LiteralTracks::Save(const DailyTrack& track) {
  std::vector<DailyTrack> tracks = GetAll();
  std::erase_if(tracks, [&track](const DailyTrack& held) {
    return SameDay(held.GetDate(), track.GetDate());
  });
  tracks.push_back(track);
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const DailyTrack& held : tracks) array.push_back(DailyTrackDto(held).ToJson());
  StorageService::SaveString("daily_tracks", Morvane::Storage::Json::JsonWriter::Write(array));
}

// The first match is the newest; if no track has the tag, the oldest is returned.
LiteralTracks::DailyTrack LiteralTracks::GetLastFreeHarmTrack() {
  std::vector<DailyTrack> tracks = GetAll();
  for (DailyTrack& track : tracks) {
    if (track.HasTag("harm_no")) return track;
  }
  return tracks.back();
}

std::vector<LiteralTracks::DailyTrack> LiteralTracks::GetMonthTracks(const DateTime& date) {
  std::vector<DailyTrack> month;
  for (int day = 1; day <= DateTime::DaysInMonth(date.Year(), date.Month()); ++day) {
    month.push_back(Get(DateTime(date.Year(), date.Month(), day, 0, 0, 0, 0, DateTimeKind::Local)));
  }
  return month;
}

std::vector<LiteralTracks::DailyTrack> LiteralTracks::GetLastTracks(int amount) {
  std::vector<DailyTrack> tracks;
  const DateTime now = DateTime::Now();
  // Collected backwards from today, then reversed: on 15 March an amount of 3 gathers 15, 14, 13
  // and returns 13, 14, 15.
  for (int i = 0; i < amount; ++i) tracks.push_back(Get(now.AddDays(-i)));
  std::reverse(tracks.begin(), tracks.end());
  return tracks;
}

}  // namespace Bench
