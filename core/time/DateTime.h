#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/time/DateParseError.h"
#include "core/time/TimeSpan.h"

namespace Morvane::Utils {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in 100-nanosecond ticks from 0001-01-01T00:00:00, years 1 to
// 9999, with a kind saying whether the wall-clock value is local, UTC or unspecified.
//
// The value is the wall clock itself, so every Add* works on the wall clock: AddDays(1) from
// 10:00 gives 10:00 the next calendar day even across a daylight-saving change, and AddHours
// does not count the hour a change skips. Equality and ordering compare the ticks only and ignore
// the kind, as a wall-clock comparison would; convert first to compare instants.
//
// "Local" means the zone of Platform::Clock::Current(), read when a conversion happens, so a
// value saved in one zone reads back as the same instant in whatever zone the device has later.
// Local times that the zone skips or repeats convert by the rule in platform/clock/TimeZones.h.
//
// Constructors and arithmetic throw std::out_of_range for fields or results outside the range;
// the zone conversions clamp to the range instead, as the edges only hold sentinels.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // The minimum value (0001-01-01T00:00:00, unspecified).
  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();     // local wall clock, kind Local
  static DateTime UtcNow();  // kind Utc
  static DateTime Today();   // local midnight, kind Local
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  Morvane::Utils::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const;

  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Same day of the month, clamped to the target month's last day (31 January + 1 = 29 February
  // in a leap year); the time of day is kept.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime ToUniversalTime() const;  // Unspecified counts as local
  DateTime ToLocalTime() const;      // Unspecified counts as UTC
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // "2026-03-15T10:30:15", with ".fffffff" when there is a sub-second part and "Z" for UTC.
  std::string ToIsoString() const;
  // "2026-03-15".
  std::string ToIsoDate() const;
  // Reads "YYYY-MM-DDTHH:MM:SS", optionally followed by a fraction of up to 7 digits and "Z".
  // Without "Z" the value is local wall-clock time. Throws DateParseError.
  static DateTime ParseIso(std::string_view text);

  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Writes ToIsoString(), for logs and test failure messages.
std::ostream& operator<<(std::ostream& out, const DateTime& date);

// English names, used to build localisation keys ("Monday_long", "January_short").
std::string DayOfWeekName(DayOfWeek day);
std::string MonthName(int month);

// Unix time. A value of kind Utc is read as UTC and any other as local wall-clock time; the
// sub-second part is dropped by rounding down, also before 1970 (-0.5 s gives -1).
int64_t ToUnixSeconds(const DateTime& date);
int64_t ToUnixTicks(const DateTime& date);
// The instant as local wall-clock time (kind Local). Throws std::out_of_range outside years 1-9999.
DateTime FromUnixSeconds(int64_t seconds);
DateTime FromUnixTicks(int64_t ticks);

// The stored form of a date: decimal Unix seconds, "-" before 1970.
std::string ToUnixSecondsText(const DateTime& date);
// Reads that form back as local time. An optional sign and 1 to 19 digits, nothing else (no
// spaces, no fraction), within the signed 64-bit range and the years 1-9999; anything else
// throws DateParseError.
DateTime FromUnixSecondsText(std::string_view text);
int64_t ParseUnixSeconds(std::string_view text);

}  // namespace Morvane::Utils
