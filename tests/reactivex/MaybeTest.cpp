/*
 * Pins down how Maybe tells a held value from nothing, and how the MaybeEx helpers answer with an
 * empty Maybe where a search has no clear result. Most checks compare whole Maybe objects, so they
 * lean on the equality tested here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/reactivex/Maybe.h"
#include "core/reactivex/MaybeEx.h"

namespace Morvane::Reactivex {
namespace {

TEST(Maybe, EmptyValueFailsWithItsMessageAndPrintsNothing) {
  Maybe<int> none;
  EXPECT_FALSE(none.HasValue());
  EXPECT_EQ(none.ToString(), "<Nothing>");
  // Written out as a try block because the message is checked too, not just the type. FAIL covers
  // the case where nothing is thrown.
  try {
    (void)none.Value();
    FAIL() << "reading an empty Maybe must fail";
  } catch (const ValueNotPresentError& e) {
    EXPECT_STREQ(e.what(), "value is not present");
  }
}

TEST(Maybe, HeldValuePrintsAsTheValueAndComparesByValue) {
  EXPECT_EQ(Maybe<int>(7).ToString(), "7");
  EXPECT_EQ(Maybe<std::string>("calm").ToString(), "calm");
  // A bool prints as a word, not as 1.
  EXPECT_EQ(Maybe<bool>(true).ToString(), "true");
  EXPECT_EQ(Maybe<int>(7), Maybe<int>::Just(7));
  EXPECT_NE(Maybe<int>(7), Maybe<int>(8));
  // A held zero is a value and must not be mistaken for nothing.
  EXPECT_NE(Maybe<int>(0), Maybe<int>::Nothing());
  EXPECT_EQ(Maybe<int>::Nothing(), Maybe<int>());
}

TEST(MaybeEx, SequenceAndMapHelpersAnswerWithMaybe) {
  std::vector<int> values{3, 8, 5, 8};
  std::vector<int> none;
  auto isEight = [](int v) { return v == 8; };
  EXPECT_EQ(MaybeEx::First(values), Maybe<int>(3));
  EXPECT_EQ(MaybeEx::First(none), Maybe<int>());
  // In 3, 8, 5, 8 the first value above 4 is 8, at the second place. Searching from the end, the
  // last one below 8 is 5.
  EXPECT_EQ(MaybeEx::First(values, [](int v) { return v > 4; }), Maybe<int>(8));
  EXPECT_EQ(MaybeEx::Last(values), Maybe<int>(8));
  EXPECT_EQ(MaybeEx::Last(values, [](int v) { return v < 8; }), Maybe<int>(5));
  EXPECT_EQ(MaybeEx::Single(std::vector<int>{4}), Maybe<int>(4));
  // Single answers only when the choice is unambiguous; it does not fall back to the first of
  // several.
  EXPECT_EQ(MaybeEx::Single(values), Maybe<int>()) << "more than one element";
  EXPECT_EQ(MaybeEx::Single(values, isEight), Maybe<int>()) << "two matches";
  EXPECT_EQ(MaybeEx::Single(values, [](int v) { return v == 5; }), Maybe<int>(5));

  std::map<std::string, int> byName{{"a", 1}};
  EXPECT_EQ(MaybeEx::Lookup(byName, "a"), Maybe<int>(1));
  // A missing key is an ordinary empty answer, not an error.
  EXPECT_EQ(MaybeEx::Lookup(byName, "b"), Maybe<int>());
}

}  // namespace
}  // namespace Morvane::Reactivex
