/*
 * Checks the virtual and system clocks and the scoped replacement of Clock::Current(). The current
 * clock is state shared by the whole process, so the tests install clocks through ScopedClock,
 * whose nested scopes must end in reverse order to bring the earlier clock back. Time is counted
 * in ticks from the Unix epoch, and zones are names that the system's zone data must know.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "core/time/Clock.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/clock/TimeZones.h"
#include "platform/clock/VirtualClock.h"

namespace Platform {
namespace {

TEST(VirtualClock, MovesOnlyWhenTold) {
  VirtualClock clock(100, "Europe/Madrid");
  EXPECT_EQ(clock.NowUnixTicks(), 100);
  clock.Advance(50);
  clock.AdvanceSeconds(1.5);
  // 100 + 50 gives 150 ticks, and 1.5 seconds at ten million ticks each add 15,000,000.
  EXPECT_EQ(clock.NowUnixTicks(), 150 + 15'000'000);
  clock.SetNow(-7);
  EXPECT_EQ(clock.NowUnixTicks(), -7);
  EXPECT_EQ(clock.TimeZone(), "Europe/Madrid");
}

TEST(VirtualClock, RefusesZonesTheSystemDoesNotKnow) {
  VirtualClock clock;
  EXPECT_EQ(clock.TimeZone(), "UTC");
  // Besides an unknown name, the list has an empty one, a path that climbs out of the zone folder,
  // an absolute path, and a name that is a folder of zones rather than a zone.
  for (const char* zone : {"Mars/Olympus", "", "../../etc/passwd", "/etc/localtime", "Europe"}) {
    EXPECT_THROW(clock.SetTimeZone(zone), std::invalid_argument) << zone;
  }
  // A refused zone leaves the previous one in place.
  EXPECT_EQ(clock.TimeZone(), "UTC");
  EXPECT_THROW(VirtualClock(0, "Nowhere/Town"), std::invalid_argument);
}

TEST(ScopedClock, ReplacesTheCurrentClockAndPutsThePreviousOneBack) {
  {
    ScopedClock<VirtualClock> outer(42, "Asia/Tokyo");
    EXPECT_EQ(Clock::Current().NowUnixTicks(), 42);
    {
      ScopedClock<VirtualClock> inner(7);
      EXPECT_EQ(Clock::Current().NowUnixTicks(), 7);
    }
    // The outer clock kept its own time while the inner one was current, so it goes from 42 to 43.
    outer->Advance(1);
    EXPECT_EQ(Clock::Current().NowUnixTicks(), 43);
    EXPECT_EQ(Clock::Current().TimeZone(), "Asia/Tokyo");
  }
  // The default clock is made again on demand: real time in UTC, not the virtual one.
  EXPECT_EQ(dynamic_cast<VirtualClock*>(&Clock::Current()), nullptr);
  EXPECT_EQ(Clock::Current().TimeZone(), "UTC");
  EXPECT_GT(Clock::Current().NowUnixTicks(), int64_t{1'577'836'800} * Clock::kTicksPerSecond);
}

TEST(SystemClock, TakesItsZoneFromTzWhenTheSystemKnowsIt) {
  // TZ may hold a leading colon or the full path of a zone file; both are reduced to the plain
  // zone name.
  EXPECT_EQ(SystemClock(":America/New_York").TimeZone(), "America/New_York");
  EXPECT_EQ(SystemClock("/usr/share/zoneinfo/Asia/Tokyo").TimeZone(), "Asia/Tokyo");
  // The fallback zone depends on the machine, so the test only says which name it must not be.
  EXPECT_NE(SystemClock("Not/AZone").TimeZone(), "Not/AZone");
}

TEST(SystemClock, KeepsTheDeviceZoneAfterAVirtualZoneWasUsed) {
  ScopedClock<SystemClock> device;
  const std::string deviceZone = device->TimeZone();
  // Picks a zone that differs from the device's own; with equal zones the final check would pass
  // even if the virtual zone had leaked.
  const std::string otherZone = deviceZone == "Europe/Madrid" ? "Asia/Tokyo" : "Europe/Madrid";
  {
    ScopedClock<VirtualClock> clock(0, otherZone);
    TimeZones::OffsetAt(otherZone, 0);  // a conversion in another zone leaves the device's alone
  }
  EXPECT_EQ(Clock::Current().TimeZone(), deviceZone);
}

TEST(SystemClock, ReportsRealTime) {
  // 2020-01-01T00:00:00Z in ticks: a sanity bound, not a timing assertion.
  EXPECT_GT(SystemClock().NowUnixTicks(), int64_t{1'577'836'800} * Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace Platform
