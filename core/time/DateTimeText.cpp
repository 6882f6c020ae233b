// Text forms of DateTime: ISO strings for logs and command lines, English day and month names.
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "core/time/DateTime.h"

namespace Morvane::Utils {

namespace {

// Reads exactly `count` digits at `at`, or returns -1.
int ReadDigits(std::string_view text, size_t at, size_t count) {
  // ParseIso calls this only after HasSeparators has found at least 19 characters, so this check
  // matters for callers that have not tested the length.
  if (at + count > text.size()) return -1;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The length test comes first because the fixed indexes after it are valid only in a text of 19
// characters or more. Only the separators are checked here; the digits between them are left to
// ReadDigits.
bool HasSeparators(std::string_view text) {
  return text.size() >= 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
         text[13] == ':' && text[16] == ':';
}

// The optional ".fffffff" after the seconds, in ticks; sets `at` past it.
int64_t ReadFraction(std::string_view text, size_t& at) {
  if (at >= text.size() || text[at] != '.') return 0;
  ++at;
  int64_t ticks = 0;
  int64_t scale = TimeSpan::kTicksPerSecond;
  size_t first = at;
  // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000,
  // giving 2,500,000 ticks. After seven digits the scale is down to 1 tick, so an eighth digit is
  // left unread and ParseIso then rejects the text as having something after its end.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < 7) {
    scale /= 10;
    ticks += (text[at] - '0') * scale;
    ++at;
  }
  // A "." with no digit after it gives -1, which keeps it apart from the valid 0 of a missing
  // fraction.
  return at == first ? -1 : ticks;
}

[[noreturn]] void Fail(std::string_view text) {
  throw DateParseError("not a date-time (YYYY-MM-DDTHH:MM:SS expected): \"" + std::string(text) +
                       "\"");
}

}  // namespace

std::string DateTime::ToIsoDate() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year(), Month(), Day());
  return text;
}

std::string DateTime::ToIsoString() const {
  char text[48];
  std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d", ToIsoDate().c_str(), Hour(), Minute(),
                Second());
  std::string result = text;
  int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond;
  if (fraction != 0) {
    // The padding to seven digits keeps the place value: 5 ticks print as ".0000005", which
    // ReadFraction turns back into 5. The buffer can be reused because `result` already holds its
    // own copy of the first part.
    std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
    result += text;
  }
  // Local and Unspecified both print without a suffix, so an Unspecified value comes back from
  // ParseIso as Local.
  if (kind_ == DateTimeKind::Utc) result += "Z";
  return result;
}

DateTime DateTime::ParseIso(std::string_view text) {
  if (!HasSeparators(text)) Fail(text);
  int fields[6] = {ReadDigits(text, 0, 4),  ReadDigits(text, 5, 2),  ReadDigits(text, 8, 2),
                   ReadDigits(text, 11, 2), ReadDigits(text, 14, 2), ReadDigits(text, 17, 2)};
  for (int field : fields) {
    if (field < 0) Fail(text);
  }
  size_t at = 19;
  int64_t fraction = ReadFraction(text, at);
  if (fraction < 0) Fail(text);
  DateTimeKind kind = DateTimeKind::Local;
  if (at < text.size() && text[at] == 'Z') {
    kind = DateTimeKind::Utc;
    ++at;
  }
  // Whatever follows the seconds, fraction and "Z" makes the whole text invalid, for example an
  // offset such as "+02:00".
  if (at != text.size()) Fail(text);
  // Fields made of digits can still be impossible, such as month 13. The constructor reports that
  // as std::out_of_range, which is turned into the DateParseError that callers of ParseIso expect.
  try {
    DateTime whole(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], 0, kind);
    return whole.AddTicks(fraction);
  } catch (const std::out_of_range&) {
    Fail(text);
  }
}

std::ostream& operator<<(std::ostream& out, const DateTime& date) {
  return out << date.ToIsoString();
}

std::string DayOfWeekName(DayOfWeek day) {
  static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  int index = static_cast<int>(day);
  // An enum class can hold a number outside its named values through a cast, so the index is
  // checked before the lookup. The names must stay in the order of the enum, with Sunday at 0.
  if (index < 0 || index > 6) throw std::out_of_range("day of week out of range");
  return kNames[index];
}

std::string MonthName(int month) {
  static constexpr const char* kNames[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  return kNames[month - 1];
}

}  // namespace Morvane::Utils
