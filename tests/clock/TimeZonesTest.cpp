#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock/TimeZones.h"

namespace Platform {
namespace {

// Unix seconds of a UTC calendar time, so the cases read as dates.
int64_t Utc(int year, int month, int day, int hour, int minute) {
  // Days from 1970-01-01 by H. Hinnant's civil algorithm.
  int y = year - (month <= 2);
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t days = int64_t{era} * 146'097 + doe - 719'468;
  return days * 86'400 + hour * 3'600 + minute * 60;
}

struct WallCase {
  const char* zone;
  int64_t wall;      // local wall-clock time written as if it were UTC
  int64_t expected;  // the instant it converts to
  const char* what;
};

TEST(TimeZones, ConvertsLocalTimesByOneRuleForGapsAndOverlaps) {
  const WallCase cases[] = {
      {"Europe/Madrid", Utc(2024, 7, 1, 12, 0), Utc(2024, 7, 1, 10, 0), "summer"},
      {"Europe/Madrid", Utc(2024, 1, 1, 12, 0), Utc(2024, 1, 1, 11, 0), "winter"},
      // 02:00 jumps to 03:00: 02:30 is read on the winter offset and lands on 03:30.
      {"Europe/Madrid", Utc(2024, 3, 31, 2, 30), Utc(2024, 3, 31, 1, 30), "gap"},
      {"Europe/Madrid", Utc(2024, 3, 31, 3, 0), Utc(2024, 3, 31, 1, 0), "gap end"},
      // 03:00 falls back to 02:00: 02:30 happens twice, the first one wins.
      {"Europe/Madrid", Utc(2024, 10, 27, 2, 30), Utc(2024, 10, 27, 0, 30), "overlap"},
      {"Europe/Madrid", Utc(2024, 10, 27, 3, 0), Utc(2024, 10, 27, 2, 0), "after overlap"},
      {"America/New_York", Utc(2024, 3, 10, 2, 30), Utc(2024, 3, 10, 7, 30), "gap"},
      {"America/New_York", Utc(2024, 11, 3, 1, 30), Utc(2024, 11, 3, 5, 30), "overlap"},
      // Kiritimati skipped the whole of 31 December 1994 when it moved from -10 to +14.
      {"Pacific/Kiritimati", Utc(1994, 12, 31, 12, 0), Utc(1994, 12, 31, 22, 0), "skipped day"},
      {"Pacific/Kiritimati", Utc(2024, 6, 1, 9, 0), Utc(2024, 5, 31, 19, 0), "modern"},
      {"UTC", Utc(1969, 7, 20, 20, 17), Utc(1969, 7, 20, 20, 17), "utc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeZones::ToUtc(c.zone, c.wall), c.expected) << c.zone << " " << c.what;
  }
}

TEST(TimeZones, LocalTimeOfAnInstantRoundTripsOutsideGaps) {
  const int64_t instants[] = {Utc(2024, 10, 27, 0, 30), Utc(2024, 10, 27, 1, 30),
                              Utc(1950, 6, 1, 0, 0), Utc(2024, 3, 31, 1, 0)};
  for (int64_t instant : instants) {
    int64_t wall = TimeZones::ToLocal("Europe/Madrid", instant);
    // The second overlap instant shares its wall time with the first, which the rule picks.
    int64_t back = TimeZones::ToUtc("Europe/Madrid", wall);
    EXPECT_TRUE(back == instant || back == instant - 3'600) << instant;
    EXPECT_EQ(TimeZones::ToLocal("Europe/Madrid", back), wall);
  }
  EXPECT_EQ(TimeZones::OffsetAt("Asia/Kolkata", Utc(2024, 1, 1, 0, 0)), 19'800);
}

// Puts TZ back as it was, however the test ends.
class ScopedTzVariable {
 public:
  ScopedTzVariable() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  ~ScopedTzVariable() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// The C library reads the same tzdata; its answer is the reference over two centuries, including
// years past the file's last transition that only its closing rule covers. Only this test sets TZ.
TEST(TimeZones, OffsetsAgreeWithTheCLibraryFromTheSameTzdata) {
  ScopedTzVariable tz;
  for (const char* zone :
       {"Europe/Madrid", "America/New_York", "Australia/Sydney", "Asia/Kolkata", "America/Santiago",
        "Pacific/Chatham", "Africa/Casablanca", "Pacific/Kiritimati", "America/Sao_Paulo"}) {
    tz.Set(zone);
    for (int64_t instant = Utc(1900, 1, 1, 0, 0); instant < Utc(2100, 1, 1, 0, 0);
         instant += 86'400 * 7 + 3'607) {
      std::time_t t = static_cast<std::time_t>(instant);
      std::tm local{};
      ASSERT_NE(localtime_r(&t, &local), nullptr);
      ASSERT_EQ(TimeZones::OffsetAt(zone, instant), local.tm_gmtoff) << zone << " at " << instant;
    }
  }
}

TEST(TimeZones, AZoneWithoutTzdataCountsAsUtc) {
  EXPECT_EQ(TimeZones::OffsetAt("Mars/Olympus", Utc(2024, 7, 1, 0, 0)), 0);
  EXPECT_EQ(TimeZones::ToUtc("../../etc/passwd", Utc(2024, 7, 1, 0, 0)), Utc(2024, 7, 1, 0, 0));
}

}  // namespace
}  // namespace Platform
