#pragma once

#include <cstdint>
#include <string>

#include "core/time/DateTime.h"

namespace TestSupport {

// Builds a "daily_tracks" document as the app stores it: a compact JSON array of track records
// with the members "date", "tags", "notes" and "pledged" in that order. Track i is dated i
// calendar days before `newest` (same wall-clock time), so the first record is the newest.
// Every track carries a harm answer, a difficulty, then feelings and concerns, all real
// built-in tag ids, and a note of exactly `noteLength` characters that includes characters
// JSON must escape. The same options always give the same document.
class DailyTracksFixture {
 public:
  struct Options {
    int days = 30;
    Morvane::Utils::DateTime newest =
        Morvane::Utils::DateTime(2026, 3, 15, 10, 30, 0, 0, Morvane::Utils::DateTimeKind::Local);
    int noteLength = 100;
    int feelingsPerTrack = 2;
    int concernsPerTrack = 1;
    std::uint32_t seed = 1;
  };

  static std::string Generate(const Options& options);
  // The ten-year document used by the benchmarks: 3,650 tracks with 5 tags and a
  // 100-character note each.
  static std::string TenYears();
};

}  // namespace TestSupport
