/*
 * Checks the journal card on its own: a small scene holds nothing but a column with the card, and
 * the tests tap its buttons and read its nudge. Show loads that scene afresh, so whatever the card
 * settles while it is built is settled again at each Show.
 */
#include <gtest/gtest.h>

#include "app/widgets/journal/JournalPanels.h"
#include "tests/screens/journal/JournalScreensFixture.h"

namespace Application::Core::View::Screens::Journal {
namespace {

// The journal card as home places it, in a column of its own.
class JournalPanelsTest : public ::testing::Test, protected JournalScreensFixture {
 protected:
  void SetUp() override {
    Engine::SceneRegistry::Register("PanelScene", [](Engine::Node& root) {
      Engine::Node& column = root.AddChild("column");
      column.SetSize({984, 1200});
      Widgets::Journal::JournalPanels::BuildWidgetPanelJournal(column);
    });
  }
  void Show() {
    engine_.LoadScene("PanelScene");
    engine_.Frame();
  }
};

TEST_F(JournalPanelsTest, TheCheckInButtonOpensTodayReadAtTheTapAndMoreOpensTheJournal) {
  Show();
  EXPECT_EQ(engine_.Get("WidgetPanelJournalView/weekTracksContainer").Children().size(), 7u);
  // Stored after Show, so these notes can reach the opened track only if the button reads the
  // store at the tap and not while the card is built.
  Store(Local(2026, 3, 15, 10, 0), {"harm_yes"}, "saved after the panel was shown");
  engine_.Tap("dailyTrackButton");
  engine_.Step(0.1);
  const auto track = OpenedTrack();
  ASSERT_TRUE(track.has_value());
  EXPECT_EQ(track->GetNotes(), "saved after the panel was shown");

  Show();
  engine_.Tap("WidgetPanelJournalView/moreButton");
  engine_.Step(0.1);
  EXPECT_EQ(CurrentScene(), "JournalScene");
}

TEST_F(JournalPanelsTest, TheNudgeIsDecidedWhenThePanelIsShown) {
  Show();
  EXPECT_TRUE(engine_.Get("dailyTrackButton/alertIcon").ActiveSelf());
  // Checking in elsewhere does not change a panel already on screen.
  Store(Local(2026, 3, 15, 10, 0), {"feeling_calm"});
  // The beat comes after five seconds, so 5.1 s lands inside it, where the scale is above 1.
  engine_.Step(5.1);
  EXPECT_TRUE(engine_.Get("dailyTrackButton/alertIcon").ActiveSelf());
  EXPECT_GT(engine_.Get("dailyTrackButton").Scale().x, 1.0f);
  Show();
  EXPECT_FALSE(engine_.Get("dailyTrackButton").Find("alertIcon")->ActiveSelf());
}

}  // namespace
}  // namespace Application::Core::View::Screens::Journal
