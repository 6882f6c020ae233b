/*
 * Tests the text editing model on its own, without a stage or a widget. Caret positions are byte
 * offsets into UTF-8 text, yet moves and deletions go by whole characters. SetText leaves the
 * caret at the end, the starting point for most of the cases. The parameterised suite sets the
 * insertion rules first, then the initial text, then inserts once and compares.
 */
#include <gtest/gtest.h>

#include "platform/engine/widgets/TextEditBuffer.h"

namespace Engine {
namespace {

TEST(TextEditBuffer, CaretAndDeletionStepOverWholeCharacters) {
  TextEditBuffer buffer;
  buffer.SetText("añ€b");  // 1, 2, 3 and 1 bytes
  // The characters start at bytes 0, 1, 3 and 6 of 7, so two moves take the caret from 7 to 6 and
  // then to 3.
  buffer.MoveLeft(false);
  buffer.MoveLeft(false);
  EXPECT_EQ(buffer.Caret(), 3u);  // before "€"
  EXPECT_TRUE(buffer.DeleteForward());
  EXPECT_EQ(buffer.Text(), "añb");
  EXPECT_TRUE(buffer.Backspace());
  EXPECT_EQ(buffer.Text(), "ab");
  buffer.SetCaret(0, false);
  // At either end of the text a deletion changes nothing and returns false.
  EXPECT_FALSE(buffer.Backspace());
  buffer.SetCaret(2, false);
  EXPECT_FALSE(buffer.DeleteForward());
}

TEST(TextEditBuffer, ShiftSelectionIsReplacedByTypingAndCollapsesWithoutShift) {
  TextEditBuffer buffer;
  buffer.SetText("hello world");
  // Takes the caret from 11 to 6 while the other end of the selection stays at 11.
  for (int i = 0; i < 5; ++i) buffer.MoveLeft(true);
  EXPECT_EQ(buffer.SelectedText(), "world");
  buffer.Insert("there");
  EXPECT_EQ(buffer.Text(), "hello there");
  buffer.MoveLineStart(true);
  EXPECT_EQ(buffer.SelectedText(), "hello there");
  buffer.MoveRight(false);  // collapses to the selection's end, not one further
  EXPECT_EQ(buffer.Caret(), 11u);
  buffer.SelectAll();
  EXPECT_TRUE(buffer.Backspace());
  EXPECT_EQ(buffer.Text(), "");
}

TEST(TextEditBuffer, HomeAndEndKeepToTheCaretsLine) {
  TextEditBuffer buffer;
  buffer.SetMultiLine(true);
  buffer.SetText("first\nsecond\nthird");
  // "first" and its line break take bytes 0 to 5, so the second line runs from 6 to 12.
  buffer.SetCaret(8, false);  // inside "second"
  buffer.MoveLineStart(false);
  EXPECT_EQ(buffer.Caret(), 6u);
  buffer.MoveLineEnd(true);
  EXPECT_EQ(buffer.SelectedText(), "second");
}

// One row of the insertion table. A limit of 0 means no limit, as the rows using it expect their
// whole insertion to be kept.
struct RuleCase {
  const char* name;
  bool multiLine;
  bool digitsOnly;
  size_t limit;
  const char* before;
  const char* inserted;
  const char* after;
};

class InsertionRules : public testing::TestWithParam<RuleCase> {};

TEST_P(InsertionRules, ApplyToTypedAndPastedText) {
  const RuleCase& c = GetParam();
  TextEditBuffer buffer;
  buffer.SetMultiLine(c.multiLine);
  buffer.SetDigitsOnly(c.digitsOnly);
  buffer.SetCharacterLimit(c.limit);
  buffer.SetText(c.before);
  buffer.Insert(c.inserted);
  EXPECT_EQ(buffer.Text(), c.after);
  // Both sides are byte counts: "ñééé" is 4 characters but leaves the caret at 8.
  EXPECT_EQ(buffer.Caret(), buffer.Text().size());
}

// A carriage return and line feed count as a single break, becoming one space or one line feed. An
// insertion over the limit is cut and not refused: "ñ" leaves room for three of the five "é". The
// name field becomes part of the test name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    TextEditBuffer, InsertionRules,
    testing::Values(
        RuleCase{"OneLineTurnsBreaksIntoSpaces", false, false, 0, "a", "b\r\nc\nd", "ab c d"},
        RuleCase{"SeveralLinesKeepBreaks", true, false, 0, "", "b\r\nc", "b\nc"},
        RuleCase{"DigitsOnlyDropsTheRest", false, true, 0, "1", "2a-3 4", "1234"},
        RuleCase{"TheLimitCountsCharactersNotBytes", false, false, 4, "ñ", "ééééé", "ñééé"},
        RuleCase{"AFullFieldTakesNothing", false, true, 4, "1234", "5", "1234"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Engine
