/*
 * Represents a duration as a single signed 64-bit tick count and converts it to and from days,
 * hours and smaller units. The factories multiply by the unit constants, and the accessors divide
 * by the same ones. DateTime produces a span when two dates are subtracted and takes one in Add,
 * while the text and zone code borrow kTicksPerSecond. Arithmetic is plain integer arithmetic, so
 * callers must keep results within 64 bits, which is roughly 29,000 years either way.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Morvane::Utils {

// A signed length of time in 100-nanosecond ticks: what subtracting two DateTime values gives.
// The part accessors (Days, Hours, ...) are truncated towards zero, so a span of minus 90
// minutes has Hours() == -1 and Minutes() == -30; the Total accessors are exact fractions.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // The parts are simply summed, so (0, 90, 0) equals (1, 30, 0). Each part carries its own sign:
  // minus 90 minutes is (-1, -30, 0), while (-1, 30, 0) is minus 30 minutes.
  constexpr TimeSpan(int64_t hours, int64_t minutes, int64_t seconds)
      : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * kTicksPerDay); }
  static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * kTicksPerHour); }
  static constexpr TimeSpan FromMinutes(int64_t minutes) {
    return TimeSpan(minutes * kTicksPerMinute);
  }
  static constexpr TimeSpan FromSeconds(int64_t seconds) {
    return TimeSpan(seconds * kTicksPerSecond);
  }
  static constexpr TimeSpan FromMilliseconds(int64_t ms) {
    return TimeSpan(ms * kTicksPerMillisecond);
  }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Dividing first and then taking the remainder leaves out the whole days: a span of 26 hours
  // gives 26 % 24 = 2 here and 1 from Days(), which does not wrap.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
  }

  // The cast comes before the division so that the fraction survives: 36 hours give 1.5, where
  // integer division would give 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(ticks_) / kTicksPerMillisecond;
  }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  // Defaulting this operator also supplies ==, and both compare the tick count alone.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace Morvane::Utils
