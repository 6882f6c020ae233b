#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/domain/tracks/DailyTrackDto.h"
#include "libs/storage/json/JsonDocument.h"

namespace Application::Core::Domain::Tracks {

// One reading of the "daily_tracks" document: parsed once, its records ordered newest first
// (a stable sort on the stored seconds, so records with equal seconds keep their stored order).
// Every record is checked whole on reading without being copied out; looking a day up converts
// only the dates near that day, so a ten-year store answers a month without turning 3,650
// records into objects.
//
// A record that cannot be read is left out and the others are kept: one damaged check-in must
// not hide years of them. The whole stored text is then kept aside first (and the person told
// once, on home). When even that copy cannot be written (a full disk), the reading goes on in
// memory and MayOverwrite stays false, so nothing is written over the original.
//
// One parsed reading is kept and handed to every operation for as long as the store has taken
// no write and the time zone is the same: a ten-year history is then parsed once per change
// rather than six times for one home screen. Any write through the store, by any writer, makes
// the next Read look at the stored text again, and parse it again when it changed, so every
// operation still sees the latest state, and every track handed out is still a new object built
// from it.
class StoredTracks {
 public:
  static constexpr std::string_view kKey = "daily_tracks";

  // A document that is missing, empty (no text, or an empty array) or unreadable as a whole is
  // replaced by a list of one empty track dated now, so the counter always has a start.
  static std::shared_ptr<const StoredTracks> Read();
  // Writes the records in the given order as the compact stored array, flushed at once. False
  // when the store could not keep it.
  static bool Write(const std::vector<DailyTrackDto>& records);
  // Writes a list holding one new empty track dated now.
  static bool WriteInitial();

  std::size_t Size() const { return entries_.size(); }
  int64_t Date(std::size_t index) const { return entries_[index].date; }
  // The whole record.
  DailyTrackDto Record(std::size_t index) const;
  // Whether the record's "tags" hold this id.
  bool HasTag(std::size_t index, std::string_view id) const;

  // The newest record on the local calendar day (CalendarDay numbers).
  std::optional<std::size_t> FindDay(int64_t day) const;
  // The local calendar day of a record.
  int64_t Day(std::size_t index) const;

  // Records left out because they could not be read.
  std::size_t Skipped() const { return skipped_; }
  // Whether a write may replace the stored text: false while a damaged original could not be
  // kept aside. Tries the copy once more first, since space may have been freed meanwhile.
  bool MayOverwrite() const;

 private:
  struct Entry {
    int64_t date;
    Morvane::Storage::Json::JsonObject object;
    // Worked out on first need.
    mutable std::optional<int64_t> day;
  };

  // What reading the text found, before anything is decided about it.
  struct Parsed {
    std::optional<Morvane::Storage::Json::JsonDocument> document;
    std::vector<Entry> entries;
    std::size_t skipped = 0;
    // Why the text or one of its records cannot be read.
    std::string reason;
  };

  StoredTracks(std::string text, Morvane::Storage::Json::JsonDocument document,
               std::vector<Entry> entries);

  static StoredTracks ReadFromStore();
  static Parsed Parse(std::string_view text);
  static StoredTracks FromParsed(std::string text, Parsed parsed);
  // One new empty track dated now, stored when the store takes it, else held in memory only.
  static StoredTracks StartAfresh();
  // Keeps the damaged text aside, then starts afresh, or keeps it in place when no copy can be
  // made.
  static StoredTracks SetAside(std::string text, std::string_view reason);
  static StoredTracks InMemoryOnly();

  std::string text_;
  Morvane::Storage::Json::JsonDocument document_;
  std::vector<Entry> entries_;
  std::size_t skipped_ = 0;
  // The damaged text still waiting for its copy; empty when there is none.
  std::string unkeptText_;
  std::string unkeptReason_;
  // Built in memory because the store would not take a fresh list.
  bool inMemory_ = false;
};

}  // namespace Application::Core::Domain::Tracks
