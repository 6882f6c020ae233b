/*
 * Checks the random helpers, the in-place shuffle, a list with a wrapping cursor and the platform
 * flags. RandomUtils and ListUtils draw from one shared generator, so seeding through either
 * restarts the sequence for both, while a separately built RandomGenerator keeps its own state.
 * Cases that depend on particular draws seed first, which makes their coverage checks repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "libs/utils/CycleList.h"
#include "libs/utils/ListUtils.h"
#include "libs/utils/PlatformUtils.h"
#include "libs/utils/RandomGenerator.h"
#include "libs/utils/RandomUtils.h"

namespace Morvane::Utils {
namespace {

TEST(RandomUtils, StaysWithinItsBoundsAndReachesBothEnds) {
  RandomUtils::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    int value = RandomUtils::RandomInt(-2, 2);
    ASSERT_GE(value, -2);
    ASSERT_LE(value, 2);
    seen.insert(value);
  }
  // Five distinct values, -2 to 2, can turn up only if both bounds are inclusive.
  EXPECT_EQ(seen.size(), 5u);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(RandomUtils::RandomInt(3, 3), 3);
    // An argument of 0 must give true on each draw, so it can't be read as the chance of true.
    EXPECT_TRUE(RandomUtils::RandomBool(0));
  }
  EXPECT_THROW(RandomUtils::RandomInt(4, 3), std::invalid_argument);
  // A one-value range at the lowest int covers the edge where negating a bound would overflow.
  EXPECT_EQ(RandomUtils::RandomInt(INT32_MIN, INT32_MIN), INT32_MIN);
}

TEST(RandomUtils, ElementsAndColours) {
  RandomUtils::Seed(11);
  const std::vector<std::string> words = {"calm", "tide", "well"};
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomUtils::RandomElement(words));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_THROW(RandomUtils::RandomElement(std::vector<int>{}), std::out_of_range);
  Color color = RandomUtils::RandomColor();
  for (float channel : {color.r, color.g, color.b}) {
    EXPECT_GE(channel, 0.0f);
    EXPECT_LE(channel, 1.0f);
  }
  EXPECT_EQ(color.a, 1.0f);
}

TEST(RandomGenerator, TheSameSeedGivesTheSameDraws) {
  RandomGenerator first(99);
  RandomGenerator second(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(first.Between(0, 1'000'000), second.Between(0, 1'000'000));
  // The full range holds 2^64 values, one more than uint64_t can count, so a span computed as max
  // - min + 1 wraps to 0. Below rejects 0, so Between has to handle this range without passing
  // that span on.
  EXPECT_NO_THROW(first.Between(INT64_MIN, INT64_MAX));
  EXPECT_THROW(first.Below(0), std::invalid_argument);
}

TEST(ListUtils, ShuffleIsAPermutationAndRepeatsForAFixedSeed) {
  std::vector<int> ordered(50);
  std::iota(ordered.begin(), ordered.end(), 0);
  std::vector<int> first = ordered;
  std::vector<int> second = ordered;
  ListUtils::Seed(1234);
  ListUtils::Shuffle(first);
  ListUtils::Seed(1234);
  ListUtils::Shuffle(second);
  EXPECT_EQ(first, second);
  // The original order is a legal shuffle result too, but with 50 elements it is vanishingly
  // unlikely, and the fixed seed keeps the outcome the same on each run.
  EXPECT_NE(first, ordered);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, ordered);

  std::vector<int> empty;
  std::vector<int> one = {5};
  // Nothing is asserted about the empty list; the case passes if the call returns without failing.
  ListUtils::Shuffle(empty);
  ListUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST(ListUtils, EveryOrderOfThreeElementsTurnsUp) {
  ListUtils::Seed(5);
  std::set<std::vector<char>> orders;
  // Three elements have 3! = 6 orders. With 300 shuffles, a fair one misses a given order with a
  // chance of about (5/6)^300.
  for (int i = 0; i < 300; ++i) {
    std::vector<char> list = {'a', 'b', 'c'};
    ListUtils::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST(CycleList, NextAndPreviousWrapAround) {
  CycleList<std::string> list = {"a", "b", "c"};
  EXPECT_EQ(list.Index(), 0);
  EXPECT_EQ(list.Current(), "a");
  EXPECT_EQ(list.Next(), "b");
  EXPECT_EQ(list.Next(), "c");
  EXPECT_EQ(list.Next(), "a");
  EXPECT_EQ(list.Previous(), "c");
  EXPECT_EQ(list.Index(), 2);
  EXPECT_EQ(list.Previous(), "b");
  // The cursor stands on "b" at index 1. Add appends without moving it, so the next steps give c,
  // d and then a, wrapping at the new length of four.
  list.Add("d");
  EXPECT_EQ(list.Next(), "c");
  EXPECT_EQ(list.Next(), "d");
  EXPECT_EQ(list.Next(), "a");
}

TEST(RandomGenerator, ShufflesAndPicksShareTheRunsOneGenerator) {
  // Seeding through either helper replays the same mixed sequence of shuffles and picks; with a
  // generator per helper, one seed would leave the other helper's draws unpredictable.
  auto run = [](auto seed) {
    seed();
    std::vector<int> first = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    ListUtils::Shuffle(first);
    // The pick sits between the two shuffles, so the second shuffle matches across runs only if
    // all three draws advance the same generator.
    int pick = RandomUtils::RandomInt(0, 1000000);
    ListUtils::Shuffle(second);
    return std::make_tuple(first, pick, second);
  };
  auto viaLists = run([] { ListUtils::Seed(42); });
  auto viaRandom = run([] { RandomUtils::Seed(42); });
  auto viaRun = run([] { RandomGenerator::Run().Seed(42); });
  EXPECT_EQ(viaLists, viaRandom);
  EXPECT_EQ(viaLists, viaRun);
}

TEST(CycleList, ShuffleKeepsTheElementsAndTheCursor) {
  ListUtils::Seed(3);
  CycleList<int> list = {1, 2, 3, 4, 5, 6};
  list.Next();
  CycleList<int>& same = list.Shuffle();
  EXPECT_EQ(&same, &list);
  // The cursor keeps its position, not its element: index 1 may hold another value after the
  // shuffle.
  EXPECT_EQ(list.Index(), 1);
  std::vector<int> items(list.begin(), list.end());
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CycleList, AnEmptyListThrowsInsteadOfReadingPastItsEnd) {
  CycleList<int> list;
  EXPECT_THROW(list.Current(), std::out_of_range);
  EXPECT_THROW(list.Next(), std::out_of_range);
  EXPECT_THROW(list.Previous(), std::out_of_range);
  CycleList<int> single = {9};
  // With one element, both directions wrap from index 0 back to index 0.
  EXPECT_EQ(single.Next(), 9);
  EXPECT_EQ(single.Previous(), 9);
}

TEST(PlatformUtils, TheDesktopBuildIsNeitherAndroidNorIos) {
  // The two phone checks hold in any desktop build, while IsEditor flips with NDEBUG: false when
  // it is defined, true otherwise.
  EXPECT_FALSE(PlatformUtils::IsAndroid());
  EXPECT_FALSE(PlatformUtils::IsiOS());
#if defined(NDEBUG)
  EXPECT_FALSE(PlatformUtils::IsEditor());
#else
  EXPECT_TRUE(PlatformUtils::IsEditor());
#endif
}

}  // namespace
}  // namespace Morvane::Utils
