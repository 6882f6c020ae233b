#pragma once

#include <cstddef>
#include <cstdint>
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
// Reading checks that every record is an object with a usable date; the rest of a record is
// read only when it is asked for, and looking a day up converts only the dates near that day, so
// a ten-year store answers a month without turning 3,650 records into objects.
//
// A snapshot, never kept across operations: every operation reads the store anew, so it always
// sees the latest saved state.
class StoredTracks {
 public:
  static constexpr std::string_view kKey = "daily_tracks";

  // A document that is missing, empty (no text, or an empty array) or unreadable is replaced by
  // a list of one empty track dated now, so the counter always has a start. An unreadable text is
  // kept under "daily_tracks.unreadable" first.
  static StoredTracks Read();
  // Writes the records in the given order as the compact stored array, flushed at once.
  static void Write(const std::vector<DailyTrackDto>& records);
  // Writes a list holding one new empty track dated now.
  static void WriteInitial();

  std::size_t Size() const { return entries_.size(); }
  int64_t Date(std::size_t index) const { return entries_[index].date; }
  // The whole record. Throws Json::JsonParseError when a member has the wrong type.
  DailyTrackDto Record(std::size_t index) const;
  // Whether the record's "tags" hold this id. Throws like Record.
  bool HasTag(std::size_t index, std::string_view id) const;

  // The newest record on the local calendar day (CalendarDay numbers).
  std::optional<std::size_t> FindDay(int64_t day) const;
  // The local calendar day of a record.
  int64_t Day(std::size_t index) const;

  // For a record found damaged after reading: keeps the text aside and starts the store afresh,
  // as Read does for a document that cannot be parsed.
  void SetAside(std::string_view reason) const;

 private:
  struct Entry {
    int64_t date;
    Morvane::Storage::Json::JsonObject object;
    // Worked out on first need.
    mutable std::optional<int64_t> day;
  };

  StoredTracks(std::string text, Morvane::Storage::Json::JsonDocument document, std::vector<Entry> entries);

  // Nothing when the text cannot be read; it has been set aside then.
  static std::optional<StoredTracks> Parse(std::string text);

  std::string text_;
  Morvane::Storage::Json::JsonDocument document_;
  std::vector<Entry> entries_;
};

}  // namespace Application::Core::Domain::Tracks
