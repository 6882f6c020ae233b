/*
 * Checks the home cards together with the screens they lead to: a test taps a card, acts on the
 * screen that opens, returns home and reads the state the card shows. SetUp() fixes the date,
 * registers the home page and the real screens, and opens home, so each test begins with the cards
 * in view. Stepping the engine also moves the virtual clock, which is how the counter can be
 * tested without real waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/counter/CounterScene.h"
#include "app/screens/pledge/PledgeScene.h"
#include "app/screens/track/TrackScene.h"
#include "app/widgets/counter/CounterPanelLayout.h"
#include "app/widgets/daily/DailyTodosLayout.h"
#include "app/widgets/daily/WidgetPanelDailyViewButton.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"

namespace Application::Core::View::Widgets::Daily {
namespace {

using Morvane::Localizations::LocalizationService;
using TestSupport::ScreenTestClock;

// A stand-in home page holding the counter card and the daily to-dos, with the real check-in,
// pledge and counter screens above it, at 08:00 on Thursday 5 March 2026 in Madrid.
class DailyTodosTest : public TestSupport::ClockedScreenTest {
 protected:
  // The base resets the process, so it runs before anything is registered. The clock is set before
  // Home() so that the cards are first shown on the intended day.
  void SetUp() override {
    ClockedScreenTest::SetUp();
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 5, 8, 0, 0));
    // The builder is only registered here and runs when the scene is loaded. The layout group
    // stacks the two cards in the order they are built, 32 units apart.
    Engine::SceneRegistry::Register("HomeScene", [](Engine::Node& root) {
      Engine::Node& column = root.AddChild("column");
      column.SetRect({48, 200, 984, 0});
      column.AddComponent<Engine::VerticalLayoutGroup>().SetSpacing(32);
      Counter::CounterPanelLayout::BuildCounterPanel(column);
      DailyTodosLayout::BuildDailyTodosPanel(column);
    });
    Screens::Track::TrackScene::Register();
    Screens::Pledge::PledgeScene::Register();
    Screens::Counter::CounterScene::Register();
    Home();
  }

  // Steps 1.2 seconds instead of a single frame, so tests that read the time afterwards must allow
  // for it.
  void Home() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Step(1.2);
  }
  void Back() {
    engine_.Tap("backButton");
    engine_.Step(0.1);
  }
  // Reads what the button displays, not what is stored, so a stale card fails even when the data
  // is right. The path must lead to a node carrying a WidgetPanelDailyViewButton.
  bool Done(const std::string& todo) {
    return engine_.Get(todo + "/button")
        .GetComponent<WidgetPanelDailyViewButton>()
        ->IsShownCompleted();
  }
  // A missing node counts as not shown, the same as an inactive one.
  bool Shown(const std::string& path) {
    Engine::Node* node = engine_.Find(path);
    return node && node->ActiveInHierarchy();
  }
  std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
};

TEST_F(DailyTodosTest, ANewDayShowsEveryToDoOpenWithItsIcon) {
  for (const char* todo :
       {"WidgetPanelDailyViewTrack", "WidgetPanelDailyViewPledge", "WidgetPanelDailyViewLearn"}) {
    SCOPED_TRACE(todo);
    EXPECT_FALSE(Done(todo));
    // Icon and tick take turns: an open to-do shows the first, a done one the second, so both are
    // checked.
    EXPECT_TRUE(Shown(std::string(todo) + "/button/icon"));
    EXPECT_FALSE(Shown(std::string(todo) + "/button/tick"));
  }
}

TEST_F(DailyTodosTest, TheCheckInToDoOpensTodayAndTurnsDoneOnceSomethingIsStored) {
  engine_.Tap("WidgetPanelDailyViewTrack/button");
  engine_.Step(0.1);
  ASSERT_EQ(Scene(), "TrackScene");
  Back();
  // Opening and leaving without a choice stores a day with no tags, which must not count as a
  // check-in.
  EXPECT_FALSE(Done("WidgetPanelDailyViewTrack")) << "an empty day is stored but not done";
  engine_.Tap("WidgetPanelDailyViewTrack/button");
  engine_.Step(0.1);
  // A single tag is enough to turn the to-do done.
  engine_.Tap("difficulty_easy");
  Back();
  EXPECT_TRUE(Done("WidgetPanelDailyViewTrack"));
  EXPECT_TRUE(Shown("WidgetPanelDailyViewTrack/button/tick"));
  EXPECT_FALSE(Shown("WidgetPanelDailyViewTrack/button/icon"));
}

TEST_F(DailyTodosTest, ThePledgeToDoTurnsDoneAndThenDoesNothing) {
  engine_.Tap("WidgetPanelDailyViewPledge/button");
  engine_.Step(0.1);
  ASSERT_EQ(Scene(), "PledgeScene");
  engine_.Tap("pledgeButton");
  // There is no Back() here: within these 3.2 seconds the pledge screen has to return home by
  // itself.
  engine_.Step(3.2);
  ASSERT_EQ(Scene(), "HomeScene");
  EXPECT_TRUE(Done("WidgetPanelDailyViewPledge"));
  EXPECT_FALSE(Done("WidgetPanelDailyViewTrack"));
  // Taken once the pledge is done. The second tap must change neither the scene nor this count, so
  // opening a screen and coming straight back would be noticed too.
  const size_t history = Morvane::Navigation::NavigationService::History().size();
  engine_.Tap("WidgetPanelDailyViewPledge/button");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_EQ(Morvane::Navigation::NavigationService::History().size(), history);
}

TEST_F(DailyTodosTest, TheCounterCardTicksAndItsMoreButtonOpensTheCounter) {
  // The first read of the store starts it with a track dated now, so the count starts near zero.
  const char* seconds = "WidgetPanelCounterView/widgetCounter/secondsItem/box/valueText";
  // Home() has already let 1.2 seconds pass, so the card may show 0 or 1.
  const int before = std::stoi(engine_.TextOf(seconds));
  EXPECT_LE(before, 1);
  engine_.Step(2.0);
  // Compared with the earlier reading, so either start works: 1 becomes 3. Starting at 1 at most
  // also keeps the seconds from wrapping at 60.
  EXPECT_EQ(std::stoi(engine_.TextOf(seconds)), before + 2);
  engine_.Tap("WidgetPanelCounterView/moreButton");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "CounterScene");
}

// The cards' titles, units and to-do names fit without cut text in both languages.
TEST_F(DailyTodosTest, TheCardsFitInBothLanguages) {
  TestSupport::Layout::ForEachLanguage([&](TestSupport::Layout::Language) {
    // Home is opened again inside each round so that the cards are laid out with the language and
    // text size just selected.
    Home();
    TestSupport::Layout::ExpectNotCut(
        engine_,
        {"WidgetPanelCounterView/title", "minutesItem/box/unitText", "secondsItem/box/unitText",
         "WidgetPanelDailyView/title", "WidgetPanelDailyViewTrack/button/text",
         "WidgetPanelDailyViewPledge/button/text", "WidgetPanelDailyViewLearn/button/text"});
  });
}

}  // namespace
}  // namespace Application::Core::View::Widgets::Daily
