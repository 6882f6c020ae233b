/*
 * Walks through the activities list as a user would: its buttons and their fade-in, the shortcuts,
 * the way back from an activity, and the sheet that asks about the urge after enough time in
 * activities. The tests tap nodes by name, let virtual time pass and then read the current scene,
 * the navigation history and the storage. Most timings are sums of the waits in SpendInActivity
 * and in the test itself, so changing one wait can move a test across a limit of one or ten
 * minutes. The last test builds a small scene of its own for the layout whose buttons are wired by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/domain/activities/Activity.h"
#include "app/domain/activities/UrgeChecksRepository.h"
#include "app/screens/activities/ActivitiesView.h"
#include "app/screens/activities/ActivitiesView2.h"
#include "app/screens/activities/ActivityView.h"
#include "app/screens/activities/UrgeCheckSheet.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "tests/screens/activities/ActivityScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

using Domain::Activities::Activity;
using Morvane::Storage::StorageService;

class ActivitiesSceneTest : public ActivityScreenTest {
 protected:
  // Names come in child order, so comparing them with the catalogue checks order, gaps and
  // duplicates at once. Children already destroyed but still in the container are skipped, or a
  // rebuilt list would seem to hold old buttons too.
  std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    for (const auto& child : engine_.Get("activitiesContainer").Children()) {
      if (!child->IsDestroyed()) names.push_back(child->Name());
    }
    return names;
  }
  // A minute and more in an activity from the list, then back to the list.
  void SpendInActivity(const std::string& id, double seconds) {
    // The list must be on screen here. The wait outlasts the fade-in, whose last button starts at
    // 3.0 seconds, and it also moves the clock that the ten-minute pause is measured by.
    engine_.Step(3.5);
    engine_.Tap(id);
    engine_.Step(seconds);
    engine_.Tap("backButton");
    engine_.Step(0.2);
  }
  bool SheetOpen() { return engine_.Find("UrgeCheck") != nullptr; }
};

TEST_F(ActivitiesSceneTest, ShowsTheThirteenActivitiesInCatalogueOrderEveryTimeItIsShown) {
  OpenActivities();
  EXPECT_EQ(ButtonNames(), Activity::Ids());
  EXPECT_EQ(engine_.TextOf("Mimic/titleText"), "Follow the lights");
  engine_.Step(3.5);
  engine_.Tap("Kalimba");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "KalimbaScene");
  engine_.Tap("backButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "ActivitiesScene");
  EXPECT_EQ(ButtonNames(), Activity::Ids());

  // Shown again without a new scene (hidden and shown in place): still thirteen.
  Engine::Node& view = engine_.Get("ActivitiesView");
  // A list that added its buttons again on being shown, without dropping the old ones, would now
  // hold twenty-six.
  view.SetActive(false);
  view.SetActive(true);
  engine_.Frame();
  EXPECT_EQ(ButtonNames(), Activity::Ids());
}

TEST_F(ActivitiesSceneTest, TheButtonsFadeInOneAfterAnotherFromTheFirstAt06ToTheLastAt30Seconds) {
  OpenActivities();
  // Looks the node up anew at each call, so it reads the alpha of the moment.
  auto alpha = [this](const std::string& id) { return engine_.Get(id).Alpha(); };
  // Within a frame or two of the designed moments, as the tweens count whole frames.
  engine_.Step(0.5);
  EXPECT_EQ(alpha("Breath"), 0);
  // Buttons start 0.2 seconds apart from 0.6 on, so the second starts at 0.8 and the thirteenth at
  // 0.6 + 12 * 0.2 = 3.0. The steps stop between these moments and not on them.
  engine_.Step(0.2);  // 0.7 s
  EXPECT_GT(alpha("Breath"), 0);
  EXPECT_EQ(alpha("Fidget"), 0) << "the second starts at 0.8 s";
  engine_.Step(2.2);  // 2.9 s
  EXPECT_EQ(alpha("Breath"), 1);
  EXPECT_EQ(alpha("Focus"), 0) << "the thirteenth starts at 3.0 s";
  engine_.Step(0.4);  // 3.3 s
  EXPECT_EQ(alpha("Focus"), 1);
}

TEST_F(ActivitiesSceneTest, LeavingWhileTheButtonsFadeInAndComingBackShowsThemAllAgain) {
  OpenActivities();
  engine_.Step(1.0);
  // One second in, the first button can be tapped while the later ones have yet to appear, so the
  // scene is left with fades still pending.
  engine_.Tap("Breath");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "BreathScene");
  engine_.Step(3);
  engine_.Tap("backButton");
  engine_.Step(3.5);
  EXPECT_EQ(ButtonNames(), Activity::Ids());
  for (const std::string& id : Activity::Ids()) EXPECT_EQ(engine_.Get(id).Alpha(), 1) << id;
}

TEST_F(ActivitiesSceneTest, BackFromARandomActivityOpenedInsideAnotherReturnsToTheList) {
  OpenActivities();
  engine_.Step(3.5);
  engine_.Tap("Breath");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "BreathScene");
  // Three picks in a row, then a single Back: if each pick were pushed above the one before, that
  // Back would land on another activity and not on the list.
  for (int i = 0; i < 3; ++i) {
    engine_.Tap("randomButton");
    engine_.Step(0.2);
  }
  EXPECT_NE(Scene(), "ActivitiesScene");
  engine_.Tap("backButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "ActivitiesScene");
  EXPECT_EQ(HistoryIds(), std::vector<std::string>{"activities"});
}

TEST_F(ActivitiesSceneTest, TheShortcutsOpenTheRandomPickTheCardTheCallAndTheCrisisHelp) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"cardButton", "CardScene"}, {"callButton", "CallScene"}, {"helpButton", "HelpScene"}};
  for (const auto& [button, scene] : cases) {
    // Starts each case from a fresh list, as the previous tap has left it for another screen.
    OpenActivities();
    engine_.Tap(button);
    engine_.Step(0.2);
    EXPECT_EQ(Scene(), scene) << button;
  }
  OpenActivities();
  engine_.Tap("ActivitiesView/scroll/content/randomButton");
  engine_.Step(0.2);
  // The pick is random, so no scene name can be expected; it has to be longer than the bare word
  // "Scene" and must not be the list itself.
  EXPECT_EQ(Scene().size() > 5 && Scene() != "ActivitiesScene", true) << Scene();
  EXPECT_EQ(HistoryIds().size(), 2u) << "the pick is pushed above the list";
}

TEST_F(ActivitiesSceneTest, AfterAMinuteInActivitiesTheSheetAsksAndKeepsTheAnswerOnTheDevice) {
  OpenActivities();
  SpendInActivity("Memory", 61);
  ASSERT_TRUE(SheetOpen());
  EXPECT_EQ(engine_.TextOf("sheet/question"), "Has the urge passed?");
  engine_.Tap("littleButton");
  engine_.Step(0.1);
  // The raw text is checked as well as the parsed entries, so a change in the stored format shows
  // up here even if reading it back still works.
  std::string stored = StorageService::GetString("urge_checks");
  EXPECT_NE(stored.find("\"answer\":\"little\",\"activity\":\"Memory\""), std::string::npos)
      << stored;
  // 10:30 in Madrid is 09:30 UTC; the virtual clock has moved on by the minute and a bit since.
  auto entries = Domain::Activities::UrgeChecksRepository().GetAll();
  ASSERT_EQ(entries.size(), 1u);
  // The answer comes after the waits of 3.5, 61 and 0.2 seconds, about 65 after the start, plus a
  // few frames. The bounds of 61 and 70 leave room for those frames.
  EXPECT_GE(entries[0].date, 1773567000 + 61);
  EXPECT_LE(entries[0].date, 1773567000 + 70);
  // "A little" turns the sheet into offers; crisis help opens its screen and closes the sheet.
  EXPECT_TRUE(engine_.Find("offers/offerText"));
  engine_.Tap("offers/helpButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "HelpScene");
  EXPECT_FALSE(SheetOpen());
}

TEST_F(ActivitiesSceneTest, YesClosesTheSheetAndItDoesNotAskAgainForTenMinutes) {
  OpenActivities();
  SpendInActivity("Puzzle", 65);
  ASSERT_TRUE(SheetOpen());
  engine_.Tap("yesButton");
  engine_.Step(0.1);
  EXPECT_FALSE(SheetOpen());
  EXPECT_NE(StorageService::GetString("urge_checks").find("\"answer\":\"yes\""), std::string::npos);

  // About 124 seconds after the answer, counting the waits on the list. The next visit brings the
  // total to about 607, just past the 600 that the pause lasts.
  SpendInActivity("Draw", 120);
  EXPECT_FALSE(SheetOpen()) << "asked less than ten minutes ago";
  SpendInActivity("Draw", 480);
  EXPECT_TRUE(SheetOpen());
}

TEST_F(ActivitiesSceneTest, BackClosesTheSheetWithoutLeavingAndAShortVisitOrTheSwitchAsksNothing) {
  OpenActivities();
  SpendInActivity("Breath", 30);
  EXPECT_FALSE(SheetOpen()) << "half a minute is not enough";
  // Neither visit reaches a minute by itself, but 30 and 31 seconds add up to 61, so time is
  // carried over from one visit to the next.
  SpendInActivity("Breath", 31);
  ASSERT_TRUE(SheetOpen());
  engine_.Press(Engine::Key::Back);
  engine_.Step(0.1);
  EXPECT_FALSE(SheetOpen());
  EXPECT_EQ(Scene(), "ActivitiesScene");
  EXPECT_EQ(StorageService::GetString("urge_checks", ""), "") << "dismissing is no answer";

  // Forgets the earlier question. Without this the ten-minute pause would also keep the sheet
  // closed, and the test would not show that the switch does it.
  Domain::Activities::UrgeCheck::Reset();
  StorageService::SaveBool("urge_check", false);
  SpendInActivity("Breath", 90);
  EXPECT_FALSE(SheetOpen());
}

TEST_F(ActivitiesSceneTest, TheSheetOffersAnotherActivityAndTheCallScreenAfterNotYet) {
  OpenActivities();
  SpendInActivity("Mimic", 61);
  engine_.Tap("notYetButton");
  engine_.Step(0.1);
  EXPECT_NE(
      StorageService::GetString("urge_checks").find("\"answer\":\"no\",\"activity\":\"Mimic\""),
      std::string::npos);
  engine_.Tap("offers/randomButton");
  engine_.Step(0.2);
  EXPECT_NE(Scene(), "ActivitiesScene");
  EXPECT_FALSE(SheetOpen());

  // The first question was answered only moments ago, so this visit lasts 601 seconds to outlast
  // the pause and make the sheet ask again.
  OpenActivities();
  SpendInActivity("Mimic", 601);
  engine_.Tap("notYetButton");
  engine_.Step(0.1);
  engine_.Tap("offers/callButton");
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "CallScene");
}

TEST_F(ActivitiesSceneTest, LeavingWhileTheSheetIsOpenClosesIt) {
  OpenActivities();
  SpendInActivity("Breath", 61);
  ASSERT_TRUE(SheetOpen());
  // Navigates directly and not through a button, so the sheet has to go away with its screen and
  // not because of a tap on it.
  Infra::Providers::NavigationProvider::Home();
  engine_.Step(0.2);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_FALSE(SheetOpen());
}

TEST_F(ActivitiesSceneTest, TheFixedLayoutWiresItsShortcutsAndItsTilesOpenTheirActivities) {
  std::vector<std::string> pressed;
  // The builder stands in for a finished layout: it adds the buttons, hands them to the view and
  // gives each one a callback that notes its name. `pressed` is captured by reference, so the
  // scene has to be built and tapped within this test.
  Engine::SceneRegistry::Register("TilesScene", [&pressed](Engine::Node& root) {
    auto button = [&root](const char* name, float top) -> Engine::Button& {
      Engine::Node& node = root.AddChild(name);
      node.SetRect({0, top, 500, 150});
      node.AddComponent<Engine::Panel>();
      return node.AddComponent<Engine::Button>();
    };
    auto& view = root.AddComponent<ActivitiesView2>();
    view.randomButton = &button("randomButton", 0);
    view.cardButton = &button("cardButton", 200);
    view.callButton = &button("callButton", 400);
    view.random = [&pressed] { pressed.push_back("random"); };
    view.card = [&pressed] { pressed.push_back("card"); };
    view.call = [&pressed] { pressed.push_back("call"); };
    // Each tile gets only an id, a button and an empty label. The title read later, "Singing bowl"
    // for Tibetan, must therefore come from the id.
    for (auto [id, top] : {std::pair{"Puzzle", 600.0f}, std::pair{"Tibetan", 800.0f}}) {
      Engine::Button& tileButton = button(id, top);
      auto& tile = tileButton.GetNode().AddComponent<Widgets::WidgetActivities::ActivityView>();
      tile.id = id;
      tile.button = &tileButton;
      Engine::Node& title = tileButton.GetNode().AddChild("titleText");
      tile.titleText = &title.AddComponent<Engine::Label>();
    }
  });
  Infra::Providers::NavigationProvider::Home();
  engine_.Frame();
  engine_.LoadScene("TilesScene");
  EXPECT_EQ(engine_.TextOf("Tibetan/titleText"), "Singing bowl");
  // Tapped in another order than they were wired, so a button joined to the wrong callback would
  // change the list.
  for (const char* name : {"callButton", "randomButton", "cardButton"}) engine_.Tap(name);
  EXPECT_EQ(pressed, (std::vector<std::string>{"call", "random", "card"}));
  engine_.Tap("Puzzle");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "PuzzleScene");
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
