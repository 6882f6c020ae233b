// The Unix-time helpers declared in DateTime.h: the stored form of every date.
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/time/DateTime.h"
#include "core/time/ZoneConversion.h"

namespace Morvane::Utils {

namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
// Zone offsets never reach a day, so an instant this close to the range still has a local time
// inside it (or just outside, which clamps).
constexpr int64_t kMinSeconds = -DateTime::kUnixEpochTicks / kTicksPerSecond - 86'400;
// These limits also keep the later multiplication by kTicksPerSecond well inside 64 bits, as the
// largest product is about 2.5 * 10^18.
constexpr int64_t kMaxSeconds =
    (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / kTicksPerSecond + 86'400;

}  // namespace

int64_t ToUnixTicks(const DateTime& date) {
  int64_t utc =
      date.Kind() == DateTimeKind::Utc ? date.Ticks() : Detail::LocalToUtcTicks(date.Ticks());
  return utc - DateTime::kUnixEpochTicks;
}

int64_t ToUnixSeconds(const DateTime& date) {
  return Detail::FloorDiv(ToUnixTicks(date), kTicksPerSecond);
}

DateTime FromUnixTicks(int64_t ticks) {
  // The range is tested in seconds, so both entry points share the same limits. The test must come
  // before the epoch is added below, because that sum could overflow for ticks near the 64-bit
  // maximum.
  int64_t seconds = Detail::FloorDiv(ticks, kTicksPerSecond);
  if (seconds < kMinSeconds || seconds > kMaxSeconds) {
    throw std::out_of_range("Unix time outside the years 1-9999: " + std::to_string(seconds));
  }
  int64_t local = Detail::UtcToLocalTicks(ticks + DateTime::kUnixEpochTicks);
  // An instant within the extra day at either end can land just outside the calendar, for example
  // in the first hours of year 10000. It becomes the nearest valid value.
  return DateTime(std::clamp<int64_t>(local, 0, DateTime::kMaxTicks), DateTimeKind::Local);
}

DateTime FromUnixSeconds(int64_t seconds) {
  // Tested here although FromUnixTicks tests again, because multiplying an unchecked value by ten
  // million could overflow before that second test is reached.
  if (seconds < kMinSeconds || seconds > kMaxSeconds) {
    throw std::out_of_range("Unix time outside the years 1-9999: " + std::to_string(seconds));
  }
  return FromUnixTicks(seconds * kTicksPerSecond);
}

std::string ToUnixSecondsText(const DateTime& date) { return std::to_string(ToUnixSeconds(date)); }

int64_t ParseUnixSeconds(std::string_view text) {
  std::string_view digits = text;
  // Only one sign is removed, so "--5" leaves "-5" and fails the digit test. `text` keeps its sign
  // for the conversion below.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // The test for empty is needed because std::all_of is true for an empty range; without it "" or
  // a lone "-" would pass.
  bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                  [](char c) { return c >= '0' && c <= '9'; });
  int64_t value = 0;
  if (allDigits) {
    // from_chars takes "-" but not "+".
    std::string_view number = text.front() == '+' ? digits : text;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Too large a number, such as 9223372036854775808, passes the digit test but sets an error
    // here and falls through to the throw.
    if (error == std::errc() && end == number.data() + number.size()) return value;
  }
  throw DateParseError("not a date (decimal Unix seconds expected): \"" + std::string(text) + "\"");
}

DateTime FromUnixSecondsText(std::string_view text) {
  int64_t seconds = ParseUnixSeconds(text);
  try {
    return FromUnixSeconds(seconds);
  } catch (const std::out_of_range& error) {
    // ParseUnixSeconds already throws DateParseError, so only the range failure needs translating
    // for callers to handle a single exception type.
    throw DateParseError(error.what());
  }
}

}  // namespace Morvane::Utils
