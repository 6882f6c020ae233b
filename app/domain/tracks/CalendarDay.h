#pragma once

#include <cstdint>

#include "core/time/DateTime.h"

namespace Application::Core::Domain::Tracks {

// Calendar days as plain numbers (days since 0001-01-01 on the local wall clock), so "on the same
// day" is one integer comparison. A day is always judged in the device's current zone.
class CalendarDay {
 public:
  static constexpr int64_t kSecondsPerDay = 86'400;

  // The local calendar day of a date-time (a UTC value is moved to local time first).
  static int64_t Of(const Morvane::Utils::DateTime& date);
  // The local calendar day of an instant stored as Unix seconds.
  static int64_t OfUnixSeconds(int64_t seconds);
  // Unix seconds that surely hold every instant of `day` in any zone: zone offsets stay within
  // a day, so two days of slack either side is plenty.
  static int64_t EarliestUnixSeconds(int64_t day);
  static int64_t LatestUnixSeconds(int64_t day);
};

}  // namespace Application::Core::Domain::Tracks
