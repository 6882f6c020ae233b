/*
 * Asks TimeZone() again on each conversion, so a zone change takes effect with the next call.
 */
#include "platform/clock/ZonedClock.h"

#include "platform/clock/TimeZones.h"

namespace Platform {

int64_t ZonedClock::OffsetAt(int64_t unixSeconds) const {
  return TimeZones::OffsetAt(TimeZone(), unixSeconds);
}

int64_t ZonedClock::ToUtc(int64_t wallSeconds) const {
  return TimeZones::ToUtc(TimeZone(), wallSeconds);
}

}  // namespace Platform
