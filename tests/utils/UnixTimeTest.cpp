/*
 * Checks the conversion between DateTime and Unix seconds, as numbers and as saved decimal text.
 * Writing treats a value as local time unless it is marked Utc, and rounds fractions down; reading
 * gives local time. The fixture installs a virtual clock set to Madrid, and some tests switch its
 * zone between writing and reading, so results don't depend on the machine's own zone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/time/DateTime.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"

namespace Morvane::Utils {
namespace {

constexpr auto kLocal = DateTimeKind::Local;
constexpr auto kUtc = DateTimeKind::Utc;

class UnixTimeTest : public ::testing::Test {
 protected:
  // A new fixture object is built for each test, so a zone changed in one test is back to Madrid
  // in the next.
  Platform::ScopedClock<Platform::VirtualClock> clock{0, "Europe/Madrid"};
};

TEST_F(UnixTimeTest, ASavedTimeReadsBackWholeSecondsInLocalTime) {
  DateTime saved = DateTime(2024, 5, 20, 10, 30, 15, 900, kLocal);
  DateTime read = FromUnixSecondsText(ToUnixSecondsText(saved));
  // The 900 milliseconds are lost because the text holds whole seconds. The expected value is
  // built without a kind, so the kind is checked separately.
  EXPECT_EQ(read, DateTime(2024, 5, 20, 10, 30, 15));
  EXPECT_EQ(read.Kind(), kLocal);
}

TEST_F(UnixTimeTest, AnInstantSavedInOneZoneReadsBackAsTheSameInstantInAnother) {
  std::string text = ToUnixSecondsText(DateTime(2024, 5, 20, 10, 30, 15, 0, kLocal));
  EXPECT_EQ(text, "1716193815");
  struct Case {
    const char* zone;
    DateTime local;
  };
  // The saved instant is 08:30:15 UTC. New York is at UTC-4 in May, giving 04:30:15, and
  // Kiritimati at UTC+14, giving 22:30:15.
  const Case cases[] = {
      {"America/New_York", DateTime(2024, 5, 20, 4, 30, 15)},
      {"Pacific/Kiritimati", DateTime(2024, 5, 20, 22, 30, 15)},
      {"Europe/Madrid", DateTime(2024, 5, 20, 10, 30, 15)},
  };
  for (const auto& c : cases) {
    clock->SetTimeZone(c.zone);
    DateTime read = FromUnixSecondsText(text);
    EXPECT_EQ(read, c.local) << c.zone;
    EXPECT_EQ(read.ToUniversalTime(), DateTime(2024, 5, 20, 8, 30, 15)) << c.zone;
  }
}

TEST_F(UnixTimeTest, UtcValuesAreReadAsUtcAndAllOthersAsLocal) {
  // One clock reading, three kinds: 01:00 UTC is 3,600 seconds after the epoch, while 01:00 in
  // Madrid, at UTC+1, is the epoch itself. A value with no kind follows the local rule.
  EXPECT_EQ(ToUnixSeconds(DateTime(1970, 1, 1, 1, 0, 0, 0, kUtc)), 3'600);
  EXPECT_EQ(ToUnixSeconds(DateTime(1970, 1, 1, 1, 0, 0, 0, kLocal)), 0);
  EXPECT_EQ(ToUnixSeconds(DateTime(1970, 1, 1, 1, 0, 0)), 0);
}

TEST_F(UnixTimeTest, DropsTheSubSecondPartByRoundingDownAlsoBefore1970) {
  struct Case {
    DateTime utc;
    const char* text;
  };
  // Rounding goes towards minus infinity: 23:59:58.001 is 1.999 seconds before the epoch and gives
  // -2, not -1. The 2038 case is one above the int32_t maximum, so the seconds need a wider type.
  const Case cases[] = {
      {DateTime(1970, 1, 1, 0, 0, 0, 900, kUtc), "0"},
      {DateTime(1969, 12, 31, 23, 59, 59, 500, kUtc), "-1"},
      {DateTime(1969, 12, 31, 23, 59, 59, 0, kUtc), "-1"},
      {DateTime(1969, 12, 31, 23, 59, 58, 1, kUtc), "-2"},
      {DateTime(1960, 1, 1, 0, 0, 0, 0, kUtc), "-315619200"},
      {DateTime(2038, 1, 19, 3, 14, 8, 0, kUtc), "2147483648"},
      {DateTime(0, kUtc), "-62135596800"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUnixSecondsText(c.utc), c.text) << c.utc.ToIsoString();
  // Reading gives local time, so the zone becomes UTC to compare with the plain calendar date.
  clock->SetTimeZone("UTC");
  EXPECT_EQ(FromUnixSecondsText("-315619200"), DateTime(1960, 1, 1));
}

TEST_F(UnixTimeTest, TheMinimumValueSurvivesARoundTripInAnyZone) {
  // East of UTC, shifting the minimum value from local time to UTC would land before the calendar
  // begins, so plain offset arithmetic can't bring it back. New York covers the other direction,
  // where the shift stays in range.
  for (const char* zone :
       {"Europe/Madrid", "America/New_York", "Asia/Tokyo", "Pacific/Kiritimati"}) {
    clock->SetTimeZone(zone);
    EXPECT_EQ(FromUnixSecondsText(ToUnixSecondsText(DateTime::MinValue())), DateTime::MinValue())
        << zone;
  }
}

TEST_F(UnixTimeTest, ReadsOnlySignedDecimalIntegers) {
  EXPECT_EQ(ParseUnixSeconds("0"), 0);
  EXPECT_EQ(ParseUnixSeconds("-1"), -1);
  EXPECT_EQ(ParseUnixSeconds("+42"), 42);
  EXPECT_EQ(ParseUnixSeconds("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseUnixSeconds("9223372036854775807"), INT64_MAX);
  // Spaces, fractions, exponents, hex and doubled signs are all refused. 9223372036854775808 is
  // one above INT64_MAX and has to fail rather than wrap or clamp.
  for (const char* text : {"", "-", "+", "abc", "12a", " 12", "12 ", "1.5", "1e5", "--1", "0x10",
                           "9223372036854775808", "2024-05-20T10:30:15"}) {
    EXPECT_THROW(ParseUnixSeconds(text), DateParseError) << '"' << text << '"';
    EXPECT_THROW(FromUnixSecondsText(text), DateParseError) << '"' << text << '"';
  }
}

TEST_F(UnixTimeTest, NumbersBeyondTheCalendarAreParseErrorsInTextAndRangeErrorsOtherwise) {
  // This number fits int64_t and parses as an integer; it fails at the calendar step, yet still
  // surfaces as DateParseError because it came from text.
  EXPECT_THROW(FromUnixSecondsText("9223372036854775807"), DateParseError);
  EXPECT_THROW(FromUnixSecondsText("-100000000000"), DateParseError);
  EXPECT_THROW(FromUnixSeconds(300'000'000'000), std::out_of_range);
  // The last second of the calendar; in a zone east of UTC its local time clamps to the end.
  EXPECT_EQ(FromUnixSeconds(253'402'300'799).ToIsoString(), "9999-12-31T23:59:59.9999999");
  // With no offset to add, the exact last second comes back, without the fraction that the clamped
  // result carries.
  clock->SetTimeZone("UTC");
  EXPECT_EQ(FromUnixSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
}

}  // namespace
}  // namespace Morvane::Utils
