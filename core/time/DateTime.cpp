/*
 * Implements a date-time as one count of 100 ns ticks since 0001-01-01 plus a kind. Calendar
 * fields are not stored: the getters derive them from the ticks through day-number conversions.
 * Arithmetic returns new values, keeps the kind and throws when it leaves the range, while zone
 * conversion clamps instead. The current time comes from Platform::Clock.
 */
#include "core/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/time/Clock.h"
#include "core/time/ZoneConversion.h"

namespace Morvane::Utils {

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kDaysFrom0001To1970 = 719'162;

struct CivilDate {
  int year;
  int month;
  int day;
};

// Days since 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so the leap day falls at the end and needs no special case. For
  // 1970-01-01, y = 1969, era = 4, yearOfEra = 369 and dayOfYear = 306, so dayOfEra = 135,080 and
  // the result is 584,388 + 135,080 - 719,468 = 0.
  int64_t y = year - (month <= 2 ? 1 : 0);
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yearOfEra = y - era * 400;
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DaysFromCivil. mp counts months from March, so 10 and 11 are January and
// February, which belong to the next calendar year; hence the final + 1.
CivilDate CivilFromDays(int64_t days) {
  days += 719'468;
  int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  int64_t dayOfEra = days - era * 146'097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Ticks are never negative here, so the division rounds down to the start of the day, as
// CivilFromDays needs.
CivilDate CivilOf(int64_t ticks) {
  return CivilFromDays(ticks / kTicksPerDay - kDaysFrom0001To1970);
}

int64_t CheckedTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::kMaxTicks) throw std::out_of_range("date-time out of range");
  return ticks;
}

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

void CheckField(bool ok, const char* what) {
  if (!ok) throw std::out_of_range(std::string("date-time field out of range: ") + what);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  // The fields are checked before any arithmetic, and month before day, since the day limit
  // depends on year and month: 29 February passes only in a leap year.
  CheckField(year >= 1 && year <= 9999, "year");
  CheckField(month >= 1 && month <= 12, "month");
  CheckField(day >= 1 && day <= DaysInMonth(year, month), "day");
  CheckField(hour >= 0 && hour < 24, "hour");
  CheckField(minute >= 0 && minute < 60, "minute");
  CheckField(second >= 0 && second < 60, "second");
  CheckField(millisecond >= 0 && millisecond < 1000, "millisecond");
  int64_t days = DaysFromCivil(year, month, day) + kDaysFrom0001To1970;
  ticks_ = days * kTicksPerDay + TimeSpan(hour, minute, second).Ticks() +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  return DateTime(Platform::Clock::Current().NowUnixTicks() + kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  CheckField(month >= 1 && month <= 12, "month");
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

// Day 0 gives 1 for Monday, so the enum must number Sunday as 0. 1970-01-01 is day 719,162, and
// 719,163 % 7 = 4, a Thursday.
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Morvane::Utils::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  CivilDate date = CivilOf(ticks_);
  return static_cast<int>(DaysFromCivil(date.year, date.month, date.day) -
                          DaysFromCivil(date.year, 1, 1)) +
         1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // A positive amount is compared with the room left up to kMaxTicks, because forming the sum
  // first could overflow.
  if ((ticks > 0 && ticks > kMaxTicks - ticks_) || (ticks < 0 && -ticks > ticks_)) {
    throw std::out_of_range("date-time arithmetic out of range");
  }
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
  double ticks = std::round(value * TimeSpan::kTicksPerMillisecond);
  // Written as a negated <= so that NaN fails as well. Casting NaN or a value too large for
  // int64_t would be undefined.
  if (!(std::fabs(ticks) <= static_cast<double>(kMaxTicks))) {
    throw std::out_of_range("date-time arithmetic out of range");
  }
  return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86'400'000.0); }

// Works on a month count from year 0 and shortens the day to fit. 2024-01-31 plus 1 month: total =
// 24,289, year = 2024, month = 2, day = min(31, 29) = 29. Going back 1 month gives 24,287, and
// FloorDiv makes that December 2023. The time of day is added back at the end.
DateTime DateTime::AddMonths(int months) const {
  CivilDate date = CivilOf(ticks_);
  int64_t total = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
  int64_t year = Detail::FloorDiv(total, 12);
  if (year < 1 || year > 9999) throw std::out_of_range("date-time arithmetic out of range");
  int month = static_cast<int>(total - year * 12) + 1;
  int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
  DateTime midnight(static_cast<int>(year), month, day, 0, 0, 0, 0, kind_);
  return midnight.AddTicks(TimeOfDay().Ticks());
}

DateTime DateTime::AddYears(int years) const {
  // The limit keeps years * 12 within int; AddMonths then checks the resulting year. 29 February
  // moves to the 28th in a common year.
  if (years < -10'000 || years > 10'000)
    throw std::out_of_range("date-time arithmetic out of range");
  return AddMonths(years * 12);
}

// Every kind except Utc is read as local time. Near either end of the range the offset could push
// the ticks outside, so the result is clamped there and may not convert back exactly.
DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(Detail::LocalToUtcTicks(ticks_)), DateTimeKind::Utc);
}

// The mirror case: every kind except Local is read as UTC, so calling it on a local value changes
// nothing.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(Clamp(Detail::UtcToLocalTicks(ticks_)), DateTimeKind::Local);
}

}  // namespace Morvane::Utils
