#include "platform/clock/TimeZones.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Platform {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsPerHour = 3'600;

std::string ZoneInfoFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

// Days from 1970-01-01 by H. Hinnant's civil algorithm; month is 1..12.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  int64_t y = year - (month <= 2);
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + doe - 719'468;
}

int64_t YearOfDays(int64_t days) {
  days += 719'468;
  int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  int64_t doe = days - era * 146'097;
  int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  return yoe + era * 400 + (mp >= 10 ? 1 : 0);
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// One end of a daylight-saving period in a POSIX TZ rule ("M3.5.0/2", "J60", "59/-1").
struct RuleDate {
  enum class Kind { Julian, ZeroBased, MonthWeekDay } kind = Kind::MonthWeekDay;
  int day = 0;  // Julian: 1..365, never counting 29 February; ZeroBased: 0..365; MonthWeekDay: 0..6
  int week = 0;                        // MonthWeekDay: 1..5, 5 meaning the last one of the month
  int month = 0;                       // MonthWeekDay: 1..12
  int64_t time = 2 * kSecondsPerHour;  // local time of day it takes effect, may leave 0..24h

  // The local wall seconds at which it takes effect in a year.
  int64_t WallSeconds(int64_t year) const {
    int64_t days = 0;
    switch (kind) {
      case Kind::Julian:
        days = DaysFromCivil(year, 1, 1) + day - 1 + (IsLeapYear(year) && day >= 60 ? 1 : 0);
        break;
      case Kind::ZeroBased: days = DaysFromCivil(year, 1, 1) + day; break;
      case Kind::MonthWeekDay: {
        int64_t first = DaysFromCivil(year, month, 1);
        int firstWeekday =
            static_cast<int>(((first + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
        int dayOfMonth = 1 + (day - firstWeekday + 7) % 7 + (week - 1) * 7;
        while (dayOfMonth > DaysInMonth(year, month)) dayOfMonth -= 7;
        days = first + dayOfMonth - 1;
        break;
      }
    }
    return days * kSecondsPerDay + time;
  }
};

// The footer of a TZif file: the rule for every instant after its last listed transition.
struct PosixRule {
  int64_t standardOffset = 0;  // seconds east of UTC
  std::optional<int64_t> daylightOffset;
  RuleDate start;
  RuleDate end;

  int64_t OffsetAt(int64_t unixSeconds) const {
    if (!daylightOffset) return standardOffset;
    int64_t year = YearOfDays(FloorDiv(unixSeconds + standardOffset, kSecondsPerDay));
    // The start is written in standard time, the end in daylight time.
    int64_t begins = start.WallSeconds(year) - standardOffset;
    int64_t ends = end.WallSeconds(year) - *daylightOffset;
    bool daylight = begins < ends ? (unixSeconds >= begins && unixSeconds < ends)
                                  : !(unixSeconds >= ends && unixSeconds < begins);
    return daylight ? *daylightOffset : standardOffset;
  }
};

// Reads the POSIX TZ grammar: std offset [dst [offset] [,start[/time],end[/time]]].
class PosixRuleReader {
 public:
  explicit PosixRuleReader(const std::string& text) : text_(text) {}

  std::optional<PosixRule> Read() {
    PosixRule rule;
    if (!SkipName()) return std::nullopt;
    auto standard = ReadTime();
    if (!standard) return std::nullopt;
    rule.standardOffset = -*standard;  // POSIX counts hours west of Greenwich
    if (AtEnd()) return rule;
    if (!SkipName()) return std::nullopt;
    rule.daylightOffset = rule.standardOffset + kSecondsPerHour;
    if (!AtEnd() && Peek() != ',') {
      auto daylight = ReadTime();
      if (!daylight) return std::nullopt;
      rule.daylightOffset = -*daylight;
    }
    if (AtEnd()) {
      // No dates given: the United States rules, as C libraries assume.
      rule.start = {RuleDate::Kind::MonthWeekDay, 0, 2, 3};
      rule.end = {RuleDate::Kind::MonthWeekDay, 0, 1, 11};
      return rule;
    }
    if (!Take(',') || !ReadDate(rule.start) || !Take(',') || !ReadDate(rule.end) || !AtEnd()) {
      return std::nullopt;
    }
    return rule;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }

  // A zone abbreviation: letters ("CET"), or anything but '>' inside angle brackets ("<+0530>").
  bool SkipName() {
    size_t from = at_;
    if (Take('<')) {
      while (!AtEnd() && Peek() != '>') ++at_;
      return Take('>') && at_ - from > 2;
    }
    while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek()))) ++at_;
    return at_ - from >= 3;
  }

  std::optional<int64_t> ReadNumber() {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return std::nullopt;
    int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek())) && value < 1'000'000) {
      value = value * 10 + (text_[at_++] - '0');
    }
    return value;
  }

  // [+|-]hh[:mm[:ss]] in seconds.
  std::optional<int64_t> ReadTime() {
    int64_t sign = 1;
    if (Take('-'))
      sign = -1;
    else
      Take('+');
    auto hours = ReadNumber();
    if (!hours) return std::nullopt;
    int64_t seconds = *hours * kSecondsPerHour;
    for (int64_t unit : {int64_t{60}, int64_t{1}}) {
      if (!Take(':')) break;
      auto part = ReadNumber();
      if (!part) return std::nullopt;
      seconds += *part * unit;
    }
    return sign * seconds;
  }

  bool ReadDate(RuleDate& date) {
    if (Take('M')) {
      auto month = ReadNumber();
      if (!month || !Take('.')) return false;
      auto week = ReadNumber();
      if (!week || !Take('.')) return false;
      auto day = ReadNumber();
      if (!day || *month < 1 || *month > 12 || *week < 1 || *week > 5 || *day > 6) return false;
      date = {RuleDate::Kind::MonthWeekDay, static_cast<int>(*day), static_cast<int>(*week),
              static_cast<int>(*month)};
    } else if (Take('J')) {
      auto day = ReadNumber();
      if (!day || *day < 1 || *day > 365) return false;
      date = {RuleDate::Kind::Julian, static_cast<int>(*day), 0, 0};
    } else {
      auto day = ReadNumber();
      if (!day || *day > 365) return false;
      date = {RuleDate::Kind::ZeroBased, static_cast<int>(*day), 0, 0};
    }
    if (Take('/')) {
      auto time = ReadTime();
      if (!time) return false;
      date.time = *time;
    }
    return true;
  }

  const std::string& text_;
  size_t at_ = 0;
};

// One zone as its TZif file describes it.
struct Zone {
  std::vector<int64_t> transitions;  // instants, ascending
  std::vector<int64_t> offsets;      // the offset in force from each transition on
  int64_t initialOffset = 0;         // the offset before the first transition
  std::optional<PosixRule> rule;     // after the last transition, when the file has one

  int64_t OffsetAt(int64_t unixSeconds) const {
    if (transitions.empty() || unixSeconds < transitions.front()) {
      return transitions.empty() && rule ? rule->OffsetAt(unixSeconds) : initialOffset;
    }
    if (unixSeconds >= transitions.back() && rule) return rule->OffsetAt(unixSeconds);
    auto next = std::upper_bound(transitions.begin(), transitions.end(), unixSeconds);
    return offsets[static_cast<size_t>(std::distance(transitions.begin(), next) - 1)];
  }
};

// Reads big-endian fields from a TZif file held in memory.
class TzifReader {
 public:
  explicit TzifReader(std::string bytes) : bytes_(std::move(bytes)) {}

  std::optional<Zone> Read() {
    auto header = ReadHeader();
    if (!header) return std::nullopt;
    if (header->version >= '2') {
      // Skip the 32-bit block; the 64-bit block that follows covers every year.
      if (!Has(header->BlockSize(4))) return std::nullopt;
      at_ += header->BlockSize(4);
      header = ReadHeader();
      if (!header) return std::nullopt;
      return ReadBlock(*header, 8, true);
    }
    return ReadBlock(*header, 4, false);
  }

 private:
  struct Header {
    char version = 0;
    uint32_t utCount = 0, standardCount = 0, leapCount = 0, timeCount = 0, typeCount = 0,
             charCount = 0;
    size_t BlockSize(size_t timeSize) const {
      return timeCount * timeSize + timeCount + typeCount * 6 + charCount +
             leapCount * (timeSize + 4) + standardCount + utCount;
    }
  };

  bool Has(size_t count) const { return at_ + count <= bytes_.size(); }

  uint64_t Unsigned(size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
      value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += size;
    return value;
  }

  int64_t Signed(size_t size) {
    uint64_t value = Unsigned(size);
    if (size == 4) return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int64_t>(value);
  }

  std::optional<Header> ReadHeader() {
    if (!Has(44) || bytes_.compare(at_, 4, "TZif") != 0) return std::nullopt;
    Header header;
    header.version = bytes_[at_ + 4];
    at_ += 20;
    header.utCount = static_cast<uint32_t>(Unsigned(4));
    header.standardCount = static_cast<uint32_t>(Unsigned(4));
    header.leapCount = static_cast<uint32_t>(Unsigned(4));
    header.timeCount = static_cast<uint32_t>(Unsigned(4));
    header.typeCount = static_cast<uint32_t>(Unsigned(4));
    header.charCount = static_cast<uint32_t>(Unsigned(4));
    if (header.typeCount == 0) return std::nullopt;
    return header;
  }

  std::optional<Zone> ReadBlock(const Header& header, size_t timeSize, bool hasFooter) {
    if (!Has(header.BlockSize(timeSize))) return std::nullopt;
    Zone zone;
    std::vector<uint8_t> typeOfTransition;
    for (uint32_t i = 0; i < header.timeCount; ++i) zone.transitions.push_back(Signed(timeSize));
    for (uint32_t i = 0; i < header.timeCount; ++i) {
      typeOfTransition.push_back(static_cast<uint8_t>(Unsigned(1)));
    }
    std::vector<int64_t> typeOffsets;
    std::vector<bool> typeIsDaylight;
    for (uint32_t i = 0; i < header.typeCount; ++i) {
      typeOffsets.push_back(Signed(4));
      typeIsDaylight.push_back(Unsigned(1) != 0);
      at_ += 1;  // abbreviation index
    }
    at_ += header.charCount + header.leapCount * (timeSize + 4) + header.standardCount +
           header.utCount;
    for (uint8_t type : typeOfTransition) {
      if (type >= typeOffsets.size()) return std::nullopt;
      zone.offsets.push_back(typeOffsets[type]);
    }
    // Before the first transition: the first standard-time type, as C libraries read it.
    auto standard = std::find(typeIsDaylight.begin(), typeIsDaylight.end(), false);
    zone.initialOffset =
        typeOffsets[standard == typeIsDaylight.end()
                        ? 0
                        : static_cast<size_t>(std::distance(typeIsDaylight.begin(), standard))];
    if (hasFooter && Has(1) && bytes_[at_] == '\n') {
      size_t close = bytes_.find('\n', at_ + 1);
      if (close != std::string::npos && close > at_ + 1) {
        zone.rule = PosixRuleReader(bytes_.substr(at_ + 1, close - at_ - 1)).Read();
      }
    }
    if (zone.transitions.empty() && !zone.rule) zone.initialOffset = typeOffsets[0];
    return zone;
  }

  std::string bytes_;
  size_t at_ = 0;
};

bool IsSafeZoneName(const std::string& zone) {
  return !zone.empty() && zone.front() != '/' && zone.find("..") == std::string::npos;
}

std::optional<std::string> ReadZoneFile(const std::string& zone) {
  if (!IsSafeZoneName(zone)) return std::nullopt;
  std::ifstream file(ZoneInfoFolder() + "/" + zone, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Each zone's file is read once per run; later conversions only search its table. The table is
// guarded, so a worker thread may convert too. A zone that cannot be read counts as UTC.
const Zone& LoadedZone(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const Zone>> zones;
  std::lock_guard<std::mutex> lock(mutex);
  auto found = zones.find(name);
  if (found != zones.end()) return *found->second;
  std::optional<Zone> zone;
  if (auto bytes = ReadZoneFile(name)) zone = TzifReader(std::move(*bytes)).Read();
  auto& slot = zones[name];
  slot = std::make_unique<const Zone>(zone ? std::move(*zone) : Zone{});
  return *slot;
}

}  // namespace

std::optional<std::string> TimeZones::DeviceTzVariable() {
  static const std::optional<std::string> value = [] {
    const char* tz = std::getenv("TZ");
    return tz == nullptr ? std::nullopt : std::optional<std::string>(tz);
  }();
  return value;
}

bool TimeZones::IsKnown(const std::string& zone) {
  if (zone == "UTC") return true;
  if (!IsSafeZoneName(zone)) return false;
  std::ifstream file(ZoneInfoFolder() + "/" + zone, std::ios::binary);
  char magic[4] = {};
  return file.read(magic, sizeof magic) && std::string(magic, 4) == "TZif";
}

int64_t TimeZones::OffsetAt(const std::string& zone, int64_t unixSeconds) {
  return LoadedZone(zone).OffsetAt(unixSeconds);
}

int64_t TimeZones::ToLocal(const std::string& zone, int64_t unixSeconds) {
  return unixSeconds + OffsetAt(zone, unixSeconds);
}

// The offsets a day either side bracket the change near the wall time (no zone changes its offset
// twice within two days); each is tried and kept only when it really is the offset at the
// instant it produces.
int64_t TimeZones::ToUtc(const std::string& zone, int64_t wallSeconds) {
  int64_t before = OffsetAt(zone, wallSeconds - kSecondsPerDay);
  int64_t after = OffsetAt(zone, wallSeconds + kSecondsPerDay);
  if (before == after) return wallSeconds - before;  // no change near: the usual case
  bool found = false;
  int64_t earliest = 0;
  for (int64_t offset : {before, after}) {
    int64_t instant = wallSeconds - offset;
    if (OffsetAt(zone, instant) != offset) continue;
    if (!found || instant < earliest) earliest = instant;
    found = true;
  }
  return found ? earliest : wallSeconds - before;
}

}  // namespace Platform
