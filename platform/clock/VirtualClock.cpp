/*
 * Keeps a settable instant in ticks and a zone name that must pass TimeZones::IsKnown before it is
 * stored, so a rejected name leaves the previous zone in force.
 */
#include "platform/clock/VirtualClock.h"

#include <cmath>
#include <stdexcept>

#include "platform/clock/TimeZones.h"

namespace Platform {

VirtualClock::VirtualClock(int64_t unixTicks, std::string zone) : now_(unixTicks) {
  SetTimeZone(zone);
}

int64_t VirtualClock::NowUnixTicks() const { return now_; }

std::string VirtualClock::TimeZone() const { return zone_; }

void VirtualClock::SetNow(int64_t unixTicks) { now_ = unixTicks; }

void VirtualClock::Advance(int64_t ticks) { now_ += ticks; }

void VirtualClock::AdvanceSeconds(double seconds) {
  // Rounding to the nearest tick keeps floating-point error from losing one.
  now_ += static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
}

void VirtualClock::SetTimeZone(const std::string& zone) {
  if (!TimeZones::IsKnown(zone)) throw std::invalid_argument("unknown time zone: \"" + zone + "\"");
  zone_ = zone;
}

}  // namespace Platform
