/*
 * Checks a keyed store of mixed-type values and the conversion of dates to Unix seconds. Values go
 * in through chained Set calls and come back as typed pointers from Get, which are null when the
 * stored kind differs from the requested one. The date case pins the time zone with a scoped
 * virtual clock, because local dates convert through it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/utils/ObjectExtensions.h"
#include "libs/utils/Properties.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"

namespace Morvane::Utils {
namespace {

TEST(Properties, KeepsFirstSetOrderAndReplacesInPlace) {
  Properties properties;
  // The second Set of "a" replaces "text" in its old slot, so iteration gives b, a, c rather than
  // b, c, a.
  properties.Set("b", 1).Set("a", "text").Set("c", true).Set("a", std::string("again"));
  std::vector<std::string> keys;
  for (const auto& [key, value] : properties) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*properties.Get<std::string>("a"), "again");
  EXPECT_TRUE(properties.Remove("b"));
  EXPECT_FALSE(properties.Remove("b"));
  EXPECT_EQ(properties.Count(), 2);
  EXPECT_EQ(properties.Find("missing"), nullptr);
}

TEST(Properties, ChoosesTheValueKindFromTheArgument) {
  Properties properties;
  properties.Set("text", "home")
      .Set("flag", false)
      .Set("small", 7)
      .Set("big", int64_t{5'000'000'000})
      .Set("unsigned", 4'000'000'000u)
      .Set("real", 0.25f)
      .Set("date", DateTime(2024, 1, 2))
      .Set("list", std::vector<std::string>{"a", "b"});
  EXPECT_NE(properties.Get<std::string>("text"), nullptr);  // not a bool
  EXPECT_EQ(*properties.Get<bool>("flag"), false);
  EXPECT_EQ(*properties.Get<int32_t>("small"), 7);
  EXPECT_EQ(*properties.Get<int64_t>("big"), 5'000'000'000);
  // 4,000,000,000 is above the int32_t maximum of 2,147,483,647, so an unsigned argument is kept
  // as int64_t.
  EXPECT_EQ(*properties.Get<int64_t>("unsigned"), 4'000'000'000);
  EXPECT_EQ(*properties.Get<double>("real"), 0.25);
  EXPECT_EQ(*properties.Get<DateTime>("date"), DateTime(2024, 1, 2));
  EXPECT_EQ(properties.Get<std::vector<std::string>>("list")->size(), 2u);
  EXPECT_EQ(properties.Get<int32_t>("text"), nullptr);
}

TEST(ObjectExtensions, ToTimestampUsesTheStoredDateRule) {
  Platform::ScopedClock<Platform::VirtualClock> clock(0, "Europe/Madrid");
  // Madrid is at UTC+1 in January 1970, so 01:00:00.5 local is half a second after the epoch and
  // floors to 0.
  EXPECT_EQ(ObjectExtensions::ToTimestamp(DateTime(1970, 1, 1, 1, 0, 0, 500, DateTimeKind::Local)),
            0);
  // Half a second before the epoch floors to -1; cutting towards zero would give 0.
  EXPECT_EQ(
      ObjectExtensions::ToTimestamp(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)),
      -1);
}

}  // namespace
}  // namespace Morvane::Utils
