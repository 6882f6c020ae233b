/*
 * Pins down the calendar arithmetic, zone conversion and ISO text of the date type. Dates carry
 * wall-clock ticks and a kind; comparison looks at the ticks alone, so tests that care about the
 * kind check it separately. The fixture installs a virtual clock in Madrid, and that clock
 * supplies both the current moment and the zone used for local conversions. Tests that depend on
 * another moment or zone set it on the clock before they read or convert a date.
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

class DateTimeTest : public ::testing::Test {
 protected:
  // Fixing the zone keeps local conversions independent of the machine running the tests.
  Platform::ScopedClock<Platform::VirtualClock> clock{0, "Europe/Madrid"};
};

TEST_F(DateTimeTest, BreaksAValueIntoCalendarFields) {
  DateTime date(2024, 2, 29, 13, 45, 30, 250, kLocal);
  EXPECT_EQ(date.Year(), 2024);
  EXPECT_EQ(date.Month(), 2);
  EXPECT_EQ(date.Day(), 29);
  EXPECT_EQ(date.Hour(), 13);
  EXPECT_EQ(date.Minute(), 45);
  EXPECT_EQ(date.Second(), 30);
  EXPECT_EQ(date.Millisecond(), 250);
  EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
  // 31 days of January plus 29 of February.
  EXPECT_EQ(date.DayOfYear(), 60);
  EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DayOfWeekName(DateTime(2026, 12, 21).DayOfWeek()), "Monday");
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(date.Date(), DateTime(2024, 2, 29));
  // Checked on its own because the equality above ignores the kind.
  EXPECT_EQ(date.Date().Kind(), kLocal);
  EXPECT_EQ(date.TimeOfDay(), TimeSpan(13, 45, 30) + TimeSpan::FromMilliseconds(250));
}

TEST_F(DateTimeTest, RejectsFieldsOutsideTheCalendar) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  // A single argument is a tick count, which cannot be negative.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), std::out_of_range);
  // One month after December 9999 falls in year 10000, past the last year allowed.
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  // A century year is leap only when 400 divides it: 2000 is, 1900 and 2100 are not.
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
}

TEST_F(DateTimeTest, NowAndTodayComeFromTheClockInItsZone) {
  // Chosen close to midnight, so that the local date is already the 16th while the UTC date is
  // still the 15th.
  clock->SetNow(ToUnixTicks(DateTime(2026, 3, 15, 23, 30, 15, 0, kUtc)));
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.Kind(), kLocal);
  EXPECT_EQ(now, DateTime(2026, 3, 16, 0, 30, 15));  // Madrid is UTC+1 in March
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 16));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 15, 23, 30, 15));
  EXPECT_EQ(DateTime::UtcNow().Kind(), kUtc);
  clock->AdvanceSeconds(3'600);
  EXPECT_EQ(DateTime::Now().Hour(), 1);
}

TEST_F(DateTimeTest, ALocalStartTimeSetOnTheClockReadsBackAsNow) {
  // The same wall-clock time is a different instant in each zone. In Kiritimati, at UTC+14, 10:30
  // is 20:30 UTC on the day before.
  for (const char* zone : {"Europe/Madrid", "Pacific/Kiritimati", "America/New_York"}) {
    // The zone must come first: the parsed time is local, and turning it into Unix ticks uses the
    // clock's zone.
    clock->SetTimeZone(zone);
    clock->SetNow(ToUnixTicks(DateTime::ParseIso("2026-03-15T10:30:00")));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 15, 10, 30, 0)) << zone;
  }
}

TEST_F(DateTimeTest, AddDaysKeepsTheWallClockTimeAcrossDaylightSavingChanges) {
  DateTime before(2024, 3, 30, 10, 0, 0, 0, kLocal);
  // The calendar day moves and the hour stays at 10:00, although the offset goes from UTC+1 to
  // UTC+2: 09:00 UTC becomes 08:00 UTC the next day.
  DateTime after = before.AddDays(1);
  EXPECT_EQ(after, DateTime(2024, 3, 31, 10, 0, 0));
  // Only 23 hours passed: the night lost one.
  EXPECT_EQ((after.ToUniversalTime() - before.ToUniversalTime()).TotalHours(), 23.0);
  EXPECT_EQ(DateTime(2024, 10, 28, 9, 15, 0, 0, kLocal).AddDays(-1),
            DateTime(2024, 10, 27, 9, 15, 0));
}

// The year and month are moved first, then a day beyond the new month's end is cut to its last
// day. From 31 January 2024, one month gives 29 February; minus 13 months from January 2024
// crosses two year boundaries to December 2022.
TEST_F(DateTimeTest, AddMonthsClampsToTheLastDayOfTheMonth) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  const Case cases[] = {
      {DateTime(2024, 1, 31, 8, 30, 0), 1, DateTime(2024, 2, 29, 8, 30, 0)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 5, 31), 12, DateTime(2025, 5, 31)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToIsoString() << " + " << c.months;
  }
  // Adding years clamps in the same way when the target year has no 29 February.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
}

TEST_F(DateTimeTest, SmallerStepsAndSubtraction) {
  DateTime start(2024, 12, 31, 23, 59, 0);
  EXPECT_EQ(start.AddMinutes(2), DateTime(2025, 1, 1, 0, 1, 0));
  EXPECT_EQ(start.AddHours(-24), DateTime(2024, 12, 30, 23, 59, 0));
  EXPECT_EQ(start.AddSeconds(0.5).Millisecond(), 500);
  EXPECT_EQ(start.AddTicks(1).Ticks(), start.Ticks() + 1);

  TimeSpan span = DateTime(2024, 1, 3, 4, 5, 6) - DateTime(2024, 1, 1);
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 4);
  EXPECT_EQ(span.Minutes(), 5);
  EXPECT_EQ(span.Seconds(), 6);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 2 * 86'400 + 4 * 3'600 + 5 * 60 + 6);
  // A span of minus 90 minutes splits into -1 hour and -30 minutes: both parts carry the sign, and
  // neither is rounded down to -2 hours.
  TimeSpan back = DateTime(2024, 1, 1) - DateTime(2024, 1, 1, 1, 30, 0);
  EXPECT_EQ(back.Hours(), -1);
  EXPECT_EQ(back.Minutes(), -30);
  EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.0);
}

// Noon UTC and noon local therefore compare equal although they are different instants; convert
// both to one kind before comparing instants.
TEST_F(DateTimeTest, ComparesWallClockTicksWhateverTheKind) {
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, kUtc), DateTime(2024, 1, 1, 0, 0, 0, 0, kLocal));
  EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddTicks(1));
  EXPECT_GT(DateTime::MaxValue(), DateTime::MinValue());
}

TEST_F(DateTimeTest, ConvertsBetweenLocalAndUniversalTime) {
  DateTime summer(2024, 7, 1, 12, 0, 0, 0, kLocal);
  // Madrid is at UTC+2 in July, so 12:00 local is 10:00 UTC.
  EXPECT_EQ(summer.ToUniversalTime(), DateTime(2024, 7, 1, 10, 0, 0));
  EXPECT_EQ(summer.ToUniversalTime().Kind(), kUtc);
  EXPECT_EQ(summer.ToUniversalTime().ToLocalTime(), summer);
  // Unspecified counts as local on the way to UTC and as UTC on the way to local.
  EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToUniversalTime().Hour(), 10);
  EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToLocalTime().Hour(), 14);
  // A time the spring-forward skips moves forward by the gap.
  DateTime skipped(2024, 3, 31, 2, 30, 0, 0, kLocal);
  // 02:30 is read with the offset before the change, UTC+1, giving 01:30 UTC; that instant reads
  // as 03:30 at UTC+2.
  EXPECT_EQ(skipped.ToUniversalTime().ToLocalTime(), DateTime(2024, 3, 31, 3, 30, 0));
  // A time the fall-back repeats takes its first occurrence.
  DateTime repeated(2024, 10, 27, 2, 30, 0, 0, kLocal);
  // The first 02:30 is still at UTC+2, hence 00:30 UTC; the second would be 01:30 UTC.
  EXPECT_EQ(repeated.ToUniversalTime(), DateTime(2024, 10, 27, 0, 30, 0));
}

TEST_F(DateTimeTest, IsoTextRoundTrips) {
  EXPECT_EQ(DateTime(2026, 3, 5, 7, 8, 9, 0, kLocal).ToIsoString(), "2026-03-05T07:08:09");
  EXPECT_EQ(DateTime(2026, 3, 5, 7, 8, 9, 0, kUtc).ToIsoString(), "2026-03-05T07:08:09Z");
  // A tick is 100 ns, so the fraction needs seven digits; it is left out when it is zero.
  EXPECT_EQ(DateTime(2026, 3, 5).AddTicks(1).ToIsoString(), "2026-03-05T00:00:00.0000001");
  EXPECT_EQ(DateTime(2026, 3, 5).ToIsoDate(), "2026-03-05");
  for (const char* text : {"2026-03-05T07:08:09", "2026-03-05T07:08:09Z", "0001-01-01T00:00:00",
                           "2024-02-29T23:59:59.1234567"}) {
    EXPECT_EQ(DateTime::ParseIso(text).ToIsoString(), text);
  }
  // Text without a Z is read as local, so an unspecified date, which is written without one, comes
  // back as local.
  EXPECT_EQ(DateTime::ParseIso("2026-03-05T07:08:09").Kind(), kLocal);
  EXPECT_EQ(DateTime::ParseIso("2026-03-05T07:08:09.5").Millisecond(), 500);
}

TEST_F(DateTimeTest, IsoParsingRejectsAnythingElse) {
  // Parsing is strict about shape as well as range: time and T are required, fields keep their
  // full width, numeric offsets are refused, and a dot must be followed by one to seven digits.
  for (const char* text :
       {"", "2026-03-05", "2026-03-05 07:08:09", "2026-3-5T07:08:09", "2026-02-30T00:00:00",
        "2026-03-05T24:00:00", "2026-03-05T07:08:09+01:00", "2026-03-05T07:08:09.",
        "2026-03-05T07:08:09.12345678", "x026-03-05T07:08:09"}) {
    EXPECT_THROW(DateTime::ParseIso(text), DateParseError) << text;
  }
}

}  // namespace
}  // namespace Morvane::Utils
