/*
 * Checks the text the journal share screen writes from stored check-ins: one block for each
 * completed day, oldest first, with a labelled line for each part. The check-ins are stored before
 * the screen opens; the tests then flip switches by node name and compare the whole text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/meta/shared/SimpleToggle.h"
#include "app/screens/journal/JournalShareView.h"
#include "tests/screens/journal/JournalScreensFixture.h"

namespace Application::Core::View::Screens::Journal {
namespace {

using Infra::Providers::NavigationProvider;

class JournalShareSceneTest : public ::testing::Test, protected JournalScreensFixture {
 protected:
  void SetUp() override {
    Store(Local(2026, 3, 13, 20, 0),
          {"harm_yes", "difficulty_not_bad", "feeling_calm", "feeling_happy", "concern_work"},
          "Tea with Ana");
    Store(Local(2026, 3, 14, 22, 0), {}, "Only words today");
    // 13 February is 30 days before 15 March: 15 to the 28th and 15 more. It is already out, so
    // today counts as one of the thirty days. The limit goes by day and not by hours, as only 29
    // days and 22.5 hours have passed since noon on the 13th.
    Store(Local(2026, 2, 13, 12, 0), {"harm_yes"}, "Too long ago");
    // An empty stored track is no check-in and stays out.
    Store(Local(2026, 3, 12, 9, 0), {});
    Open(&NavigationProvider::Journal);
    Open(&NavigationProvider::JournalShare);
  }
  std::string Text() { return engine_.TextOf("journalText"); }
  void Switch(const char* name) {
    engine_.Tap(std::string(name));
    engine_.Frame();
  }
};

TEST_F(JournalShareSceneTest,
       WritesEveryCompletedDayOfTheLastThirtyWithEveryPartWhileAllSwitchesAreOn) {
  // A part without an answer keeps its label with nothing after it. Only a switch removes the
  // line.
  EXPECT_EQ(Text(),
            "Day: Friday, 13 March\n"
            "Check-in: Harm-free\n"
            "How the day felt: Not bad\n"
            "On my mind: Work\n"
            "Feelings: Calm,Happy\n"
            "Notes: Tea with Ana\n"
            "\n"
            "Day: Saturday, 14 March\n"
            "Check-in: \n"
            "How the day felt: \n"
            "On my mind: \n"
            "Feelings: \n"
            "Notes: Only words today\n"
            "\n");
}

TEST_F(JournalShareSceneTest, EachSwitchLeavesOutItsLineAndWithAllOffOnlyTheDatesRemain) {
  Switch("harmToggle");
  Switch("feelingsToggle");
  EXPECT_EQ(
      Text(),
      "Day: Friday, 13 March\nHow the day felt: Not bad\nOn my mind: Work\nNotes: Tea with Ana\n\n"
      "Day: Saturday, 14 March\nHow the day felt: \nOn my mind: \nNotes: Only words today\n\n");
  Switch("difficultyToggle");
  Switch("concernsToggle");
  Switch("notesToggle");
  EXPECT_EQ(Text(), "Day: Friday, 13 March\n\nDay: Saturday, 14 March\n\n");
  // Switching a part on again brings its line back while the other four stay out.
  Switch("notesToggle");
  EXPECT_EQ(Text(),
            "Day: Friday, 13 March\nNotes: Tea with Ana\n\n"
            "Day: Saturday, 14 March\nNotes: Only words today\n\n");
}

TEST_F(JournalShareSceneTest, DatesAndTagsFollowTheLanguage) {
  Morvane::Localizations::LocalizationService::SetApplicationLanguage(
      Morvane::Localizations::Language::Spanish);
  Open(&NavigationProvider::JournalShare);
  // Cuts out the first day, up to the first blank line. Labels, date and tags are translated,
  // while the notes stay as they were written.
  EXPECT_EQ(Text().substr(0, Text().find("\n\n")),
            "Día: Viernes, 13 Marzo\nRegistro: Sin hacerme daño\nCómo fue el día: No tan mal\n"
            "En mi cabeza: Trabajo\nSentimientos: Calma,Alegría\nNotas: Tea with Ana");
}

// Uses the fixture directly because the SetUp of the test class would store check-ins.
TEST(JournalShareViewText, WithNoCompletedDayTheTextIsEmpty) {
  JournalScreensFixture fixture;
  fixture.Open(&NavigationProvider::JournalShare);
  EXPECT_EQ(fixture.engine_.TextOf("journalText"), "");
}

}  // namespace
}  // namespace Application::Core::View::Screens::Journal
