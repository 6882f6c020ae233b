/*
 * Shifts tick counts between wall-clock time and UTC with the help of the platform clock, which
 * works in whole Unix seconds. Both directions move to the Unix epoch and round down to a second
 * before asking the clock, and the zone is consulted afresh on each call.
 */
#include "core/time/ZoneConversion.h"

#include "core/time/Clock.h"
#include "core/time/DateTime.h"

namespace Morvane::Utils::Detail {

namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;

}  // namespace

int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  // C++ division truncates towards zero, so an inexact quotient with differing signs is lowered by
  // one: -15 / 10 gives -1 and becomes -2, while -20 / 10 stays -2.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Offsets are whole seconds, so the sub-second part rides along unchanged.
int64_t LocalToUtcTicks(int64_t ticks) {
  int64_t wallSeconds = FloorDiv(ticks - DateTime::kUnixEpochTicks, kTicksPerSecond);
  // Rounding down keeps this between 0 and 9,999,999 even before 1970: half a second before the
  // epoch is second -1 plus 5,000,000 ticks.
  int64_t fraction = ticks - DateTime::kUnixEpochTicks - wallSeconds * kTicksPerSecond;
  int64_t utc = Platform::Clock::Current().ToUtc(wallSeconds);
  return utc * kTicksPerSecond + fraction + DateTime::kUnixEpochTicks;
}

int64_t UtcToLocalTicks(int64_t ticks) {
  int64_t seconds = FloorDiv(ticks - DateTime::kUnixEpochTicks, kTicksPerSecond);
  int64_t offset = Platform::Clock::Current().OffsetAt(seconds);
  return ticks + offset * kTicksPerSecond;
}

}  // namespace Morvane::Utils::Detail
