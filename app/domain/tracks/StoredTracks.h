#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/domain/tracks/DailyTrackDto.h"

namespace Application::Core::Domain::Tracks {

// One reading of the "daily_tracks" document: parsed once, its records ordered newest first
// (a stable sort on the stored seconds, so records with equal seconds keep their stored order).
// Looking a day up touches only the records whose seconds come near that day, so a ten-year
// store answers a month of days without converting every date.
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

  std::size_t Size() const { return records_.size(); }
  const DailyTrackDto& At(std::size_t index) const { return records_[index]; }
  const std::vector<DailyTrackDto>& Records() const { return records_; }
  std::vector<DailyTrackDto> TakeRecords() && { return std::move(records_); }

  // The newest record on the local calendar day (CalendarDay numbers).
  std::optional<std::size_t> FindDay(int64_t day) const;
  // The records that may fall on `day`, as a range of indexes; each still needs IsOnDay.
  std::pair<std::size_t, std::size_t> Near(int64_t day) const;
  bool IsOnDay(std::size_t index, int64_t day) const;

 private:
  explicit StoredTracks(std::vector<DailyTrackDto> records);

  static std::optional<std::vector<DailyTrackDto>> Parse(std::string_view text);

  std::vector<DailyTrackDto> records_;
  // The local day of each record, worked out on first need.
  mutable std::vector<std::optional<int64_t>> days_;
};

}  // namespace Application::Core::Domain::Tracks
