#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

// Local <-> UTC conversion for any IANA zone, from the system's tzdata files, read once per zone
// (the standard library here has no time-zone database). Times are whole seconds: an instant is
// Unix seconds, and a local wall-clock time is written as the Unix seconds it would be if that
// wall-clock time were UTC ("wall seconds"). Offsets are whole seconds, so callers keep any
// sub-second part aside.
//
// Local times that a zone skips or repeats convert by one rule:
//   - a time inside a spring-forward gap (02:30 on a night that jumps from 02:00 to 03:00) is
//     read with the offset in force before the change, so it moves forward by the gap (03:30);
//   - a time that occurs twice in a fall-back overlap takes the earlier instant (the first
//     occurrence, still on the summer offset).
//
// The conversions never touch the process environment (setenv is not safe while another thread
// reads it), so a worker thread may convert as well.
class TimeZones {
 public:
  // Whether the system's tzdata has the zone ("UTC" always counts).
  static bool IsKnown(const std::string& zone);
  // The TZ variable the process started with.
  static std::optional<std::string> DeviceTzVariable();
  // The zone's offset from UTC, in seconds, at an instant.
  static int64_t OffsetAt(const std::string& zone, int64_t unixSeconds);
  static int64_t ToLocal(const std::string& zone, int64_t unixSeconds);
  static int64_t ToUtc(const std::string& zone, int64_t wallSeconds);
};

}  // namespace Platform
