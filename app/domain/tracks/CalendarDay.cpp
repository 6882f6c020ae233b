/*
 * Turns date-times and Unix seconds into day numbers by dividing local ticks by the ticks of a
 * day, and turns a day number back into a wide range of Unix seconds.
 */
#include "app/domain/tracks/CalendarDay.h"

namespace Application::Core::Domain::Tracks {

using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;
using Morvane::Utils::TimeSpan;

namespace {

constexpr int64_t kEpochSeconds = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;
constexpr int64_t kSlackSeconds = 2 * CalendarDay::kSecondsPerDay;

}  // namespace

int64_t CalendarDay::Of(const DateTime& date) {
  const DateTime local = date.Kind() == DateTimeKind::Utc ? date.ToLocalTime() : date;
  return local.Ticks() / TimeSpan::kTicksPerDay;
}

int64_t CalendarDay::OfUnixSeconds(int64_t seconds) {
  return Morvane::Utils::FromUnixSeconds(seconds).Ticks() / TimeSpan::kTicksPerDay;
}

int64_t CalendarDay::EarliestUnixSeconds(int64_t day) {
  // For 1970-01-01 the first two terms cancel, which leaves minus two days, -172,800.
  return day * kSecondsPerDay - kEpochSeconds - kSlackSeconds;
}

int64_t CalendarDay::LatestUnixSeconds(int64_t day) {
  return (day + 1) * kSecondsPerDay - kEpochSeconds + kSlackSeconds;
}

}  // namespace Application::Core::Domain::Tracks
