/*
 * Feeds argument lists to the parser and checks both the options it fills in and the exact error
 * text it returns. An empty error means success, so the accepting tests look at it as well as at
 * the values. The rejecting test is a table of argument lists with their messages, and rewording a
 * message means changing its row.
 */
#include <gtest/gtest.h>

#include "platform/engine/app/CommandLine.h"

namespace Engine {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  // Most options are given as two arguments, while --shots=out uses the joined form, so both
  // spellings are covered in one call.
  auto [o, error] =
      CommandLine::Parse({"--data-dir", "/tmp/d", "--headless", "--script", "s.txt", "--shots=out",
                          "--size", "540x960", "--now", "2026-03-15T10:30:00", "--tz",
                          "Europe/Madrid", "--scene", "Gallery", "--seed", "18446744073709551615"});
  ASSERT_EQ(error, "");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.shots, "out");
  EXPECT_EQ(o.size, (PixelSize{540, 960}));
  EXPECT_EQ(o.now, "2026-03-15T10:30:00");
  EXPECT_EQ(o.timeZone, "Europe/Madrid");
  EXPECT_EQ(o.scene, "Gallery");
  // 18446744073709551615 is 2^64 - 1, the largest seed that fits; one more is refused in the table
  // of bad values.
  EXPECT_EQ(o.seed, UINT64_MAX);
}

TEST(CommandLine, DefaultsToTheDesktopWindow) {
  auto [o, error] = CommandLine::Parse(std::vector<std::string>{});
  EXPECT_EQ(error, "");
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.size, (PixelSize{450, 800}));
  EXPECT_FALSE(o.seed) << "without --seed every run draws differently";
}

TEST(CommandLine, AcceptsEveryRealDateFrom1970To9998) {
  // 2028 is a leap year, so February 29 exists; the other two dates are the first and last
  // accepted seconds.
  for (const char* now : {"2028-02-29T23:59:59", "1970-01-01T00:00:00", "9998-12-31T23:59:59"}) {
    // --now is refused without --headless, and --headless without --data-dir, so all three are
    // passed to let the date alone decide the result.
    EXPECT_EQ(CommandLine::Parse({"--headless", "--data-dir", "d", "--now", now}).error, "") << now;
  }
}

TEST(CommandLine, RejectsBadValuesWithAReason) {
  const std::string kNowUsage =
      "--now expects a real date-time YYYY-MM-DDTHH:MM:SS from 1970 to 9998, like "
      "2026-03-15T10:30:00";
  // Number and size rows include trailing text, as in 450x800px and 12abc, because a readable
  // start is not enough. An empty folder gives the same message in the separate and the joined
  // form. The --now rows meant to fail on the date carry --headless and --data-dir, so no other
  // rule answers first.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--size", "450"}, "--size expects WxH, like 450x800"},
      {{"--size", "0x800"}, "--size expects WxH, like 450x800"},
      {{"--size", "450x800px"}, "--size expects WxH, like 450x800"},
      {{"--headless", "--data-dir", "d", "--now", "2026-13-01T00:00:00"}, kNowUsage},
      {{"--headless", "--data-dir", "d", "--now", "2026-03-15"}, kNowUsage},
      // Dates the calendar does not have, and the calendar's very ends.
      {{"--headless", "--data-dir", "d", "--now", "2026-02-30T10:00:00"}, kNowUsage},
      {{"--headless", "--data-dir", "d", "--now", "2026-04-31T10:00:00"}, kNowUsage},
      {{"--headless", "--data-dir", "d", "--now", "2027-02-29T10:00:00"}, kNowUsage},
      {{"--headless", "--data-dir", "d", "--now", "0001-01-01T00:00:00"}, kNowUsage},
      {{"--headless", "--data-dir", "d", "--now", "9999-12-31T23:59:59"}, kNowUsage},
      {{"--headless"},
       "--headless needs --data-dir DIR, so that a run never touches the user's own data"},
      {{"--headless", "--scene", "Gallery", "--script", "s"},
       "--headless needs --data-dir DIR, so that a run never touches the user's own data"},
      {{"--headless", "--data-dir", ""}, "--data-dir needs a folder"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--now", "2026-03-15T10:30:00"}, "--now sets the virtual clock and needs --headless"},
      {{"--tz", "Mars/Olympus"}, "--tz: unknown time zone \"Mars/Olympus\""},
      {{"--seed", "-1"}, "--seed expects a whole number from 0 to 18446744073709551615"},
      {{"--seed", "12abc"}, "--seed expects a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"},
       "--seed expects a whole number from 0 to 18446744073709551615"},
      {{"--script"}, "--script needs a value"},
      {{"--fast"}, "unknown option \"--fast\" (see --help)"},
  };
  for (const auto& [arguments, expected] : cases) {
    // The last argument labels a failure, so a row needs at least one argument.
    EXPECT_EQ(CommandLine::Parse(arguments).error, expected) << arguments.back();
  }
}

}  // namespace
}  // namespace Engine
