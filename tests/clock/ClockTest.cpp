#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/clock/Clock.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/clock/VirtualClock.h"

namespace Platform {
namespace {

TEST(VirtualClock, MovesOnlyWhenTold) {
  VirtualClock clock(100, "Europe/Madrid");
  EXPECT_EQ(clock.NowUnixTicks(), 100);
  clock.Advance(50);
  clock.AdvanceSeconds(1.5);
  EXPECT_EQ(clock.NowUnixTicks(), 150 + 15'000'000);
  clock.SetNow(-7);
  EXPECT_EQ(clock.NowUnixTicks(), -7);
  EXPECT_EQ(clock.TimeZone(), "Europe/Madrid");
}

TEST(VirtualClock, RefusesZonesTheSystemDoesNotKnow) {
  VirtualClock clock;
  EXPECT_EQ(clock.TimeZone(), "UTC");
  for (const char* zone : {"Mars/Olympus", "", "../../etc/passwd", "/etc/localtime", "Europe"}) {
    EXPECT_THROW(clock.SetTimeZone(zone), std::invalid_argument) << zone;
  }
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
    outer->Advance(1);
    EXPECT_EQ(Clock::Current().NowUnixTicks(), 43);
    EXPECT_EQ(Clock::Current().TimeZone(), "Asia/Tokyo");
  }
  // The default system clock is made again on demand; it is not the virtual one.
  EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

TEST(SystemClock, TakesItsZoneFromTzWhenTheSystemKnowsIt) {
  const char* saved = std::getenv("TZ");
  std::string restore = saved != nullptr ? saved : "";
  setenv("TZ", ":America/New_York", 1);
  EXPECT_EQ(SystemClock().TimeZone(), "America/New_York");
  setenv("TZ", "Not/AZone", 1);
  EXPECT_NE(SystemClock().TimeZone(), "Not/AZone");
  if (saved != nullptr) setenv("TZ", restore.c_str(), 1); else unsetenv("TZ");
}

TEST(SystemClock, ReportsRealTime) {
  // 2020-01-01T00:00:00Z in ticks: a sanity bound, not a timing assertion.
  EXPECT_GT(SystemClock().NowUnixTicks(), int64_t{1'577'836'800} * Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace Platform
