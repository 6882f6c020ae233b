/*
 * Taps the dock's entries in a headless engine and compares the scene, the navigation history and
 * the highlight with one table of expected values. OpenHome gives a test its starting screen, and
 * the engine is stepped after a navigation before results are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/widgets/dock/WidgetDockButtonView.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Theme.h"
#include "tests/screens/home/HomeTestSupport.h"

namespace Application::Core::View::Widgets::Dock {
namespace {

// The three names are listed apart because they don't follow from each other: analyticsButton
// leads to the id statistics and to StatisticsScene.
struct DockEntry {
  const char* node;
  const char* id;
  const char* scene;
};

constexpr DockEntry kEntries[] = {
    {"homeButton", "home", "HomeScene"},
    {"analyticsButton", "statistics", "StatisticsScene"},
    {"activitiesButton", "activities", "ActivitiesScene"},
    {"journalButton", "journal", "JournalScene"},
    {"moreButton", "settings", "SettingsScene"},
};

class WidgetDockTest : public ::testing::Test, protected Screens::Home::HomeSceneFixture {
 protected:
  std::string Entry(const char* node) { return std::string("WidgetDockView/") + node; }
  float IconAlpha(const char* node) { return engine_.Get(Entry(node) + "/icon").Alpha(); }

  // Exactly the entry of `current` is at full strength.
  void ExpectFocusOn(const char* current) {
    for (const DockEntry& entry : kEntries) {
      SCOPED_TRACE(entry.node);
      // The std::string makes this a comparison of text; two const char pointers would compare
      // addresses.
      const bool focused = std::string(entry.node) == current;
      EXPECT_EQ(engine_.Get(Entry(entry.node)).GetComponent<WidgetDockButtonView>()->HasFocus(),
                focused);
      // Checked besides the focus flag, so an entry that takes focus without changing its icon
      // still fails.
      EXPECT_FLOAT_EQ(IconAlpha(entry.node), focused ? 1.0f : Engine::Theme::InactiveDockAlpha);
    }
  }
};

TEST_F(WidgetDockTest, EachEntryOpensItsScreenAsTheOnlyHistoryEntryAndIsHighlightedThere) {
  for (const DockEntry& entry : kEntries) {
    SCOPED_TRACE(entry.scene);
    // Every round starts from home, so an entry can't pass on the screen left by the round before.
    OpenHome();
    ExpectFocusOn("homeButton");
    engine_.Tap(Entry(entry.node));
    engine_.Step(0.1);
    EXPECT_EQ(Engine::SceneLoader::CurrentScene(), entry.scene);
    const auto history = Morvane::Navigation::NavigationService::History();
    // A tap replaces the history; if it were added on top of home, the size would be 2.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.back().GetId(), entry.id);
    ExpectFocusOn(entry.node);
  }
}

TEST_F(WidgetDockTest, TheEntryOfTheScreenShownOpensItAgain) {
  OpenHome();
  int navigations = 0;
  // Subscribed after OpenHome, so the count leaves out the navigation that opened the screen.
  auto subscription = Morvane::Navigation::NavigationService::OnNavigate().Subscribe(
      [&navigations](const Morvane::Navigation::NavigationInfo&) { ++navigations; });
  engine_.Tap(Entry("homeButton"));
  engine_.Step(0.1);
  subscription.Dispose();
  // Scene and history look the same before and after this tap, so the count is what shows that a
  // navigation took place.
  EXPECT_EQ(navigations, 1);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "HomeScene");
  EXPECT_EQ(Morvane::Navigation::NavigationService::History().size(), 1u);
}

TEST_F(WidgetDockTest, ScreensOutsideTheDockHaveNone) {
  Infra::Providers::NavigationProvider::Counter();
  engine_.Step(0.1);
  // Confirms that the other screen has loaded; without this, a missing dock could just mean that
  // no scene was shown.
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "CounterScene");
  EXPECT_EQ(engine_.Find("WidgetDockView"), nullptr);
}

}  // namespace
}  // namespace Application::Core::View::Widgets::Dock
