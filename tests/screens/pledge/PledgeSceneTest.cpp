/*
 * Checks the pledge screen: editing the reason, leaving without a pledge, and the timed thanks
 * after one. Open() goes through home first, so leaving has a scene to return to, and the engine's
 * steps move the time that the thanks wait for. Results are read from the current scene, the alpha
 * of the thanks, the stored reason and the actions that look up the day.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/pledge/PledgeScene.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/TextInput.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"

namespace Application::Core::View::Screens::Pledge {
namespace {

using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;
using Morvane::Storage::StorageService;
using TestSupport::ScreenTestClock;

// The pledge screen opened from a stand-in home screen, more than a second after home opened so
// that the back key is heard.
class PledgeSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    // Eight in the morning is far from midnight, so the few seconds a test steps through stay
    // within one day and the pledge is still today's.
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 5, 8, 0, 0));
    RegisterStandInHome();
    PledgeScene::Register();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Pledge();
    engine_.Step(1.2);
  }
  std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
  static bool Pledged() { return Infra::Providers::ActionProvider::HasPledged()->Execute(); }
};

TEST_F(PledgeSceneTest, LeavingWithBackKeepsTheEditedReasonWithoutPledging) {
  StorageService::SaveString("pledge_reason", "For my sister.");
  Open();
  EXPECT_EQ(engine_.TextOf("textInput"), "For my sister.");
  // The tap gives the field the focus, and typing then adds to the end of the stored reason
  // instead of replacing it.
  engine_.Tap("textInput");
  engine_.Type(" And for me.");
  engine_.Tap("backButton");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_EQ(StorageService::GetString("pledge_reason", ""), "For my sister. And for me.");
  EXPECT_FALSE(Pledged());
}

TEST_F(PledgeSceneTest, TheBackKeyLeavesBeforeThePledge) {
  Open();
  engine_.Press(Engine::Key::Back);
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(PledgeSceneTest, ThePledgeMarksTodayThanksAndLeavesByItselfAfterThreeSeconds) {
  Open();
  engine_.Tap("pledgeButton");
  EXPECT_TRUE(Pledged());
  EXPECT_TRUE(engine_.Get("congrats").ActiveInHierarchy());
  // Seconds since the pledge, summed over the steps: at 0.6 the thanks are fully in, at 0.7 the
  // back key has been ignored, at 2.2 they still show in full, at 2.6 they are fading, at 3.1 home
  // is open. Changing one step shifts the later checks, so keep the sums on the right side of 2.5
  // and 3.
  engine_.Step(0.6);
  EXPECT_NEAR(engine_.Get("congrats").Alpha(), 1.0f, 0.01f);
  // Neither the back key nor the back button leaves while the thanks show.
  engine_.Press(Engine::Key::Back);
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "PledgeScene");
  (void)engine_.Automation().Tap("backButton");
  engine_.Step(1.5);
  EXPECT_NEAR(engine_.Get("congrats").Alpha(), 1.0f, 0.01f);
  engine_.Step(0.4);
  EXPECT_EQ(Scene(), "PledgeScene");
  EXPECT_LT(engine_.Get("congrats").Alpha(), 1.0f) << "fading out after two and a half seconds";
  engine_.Step(0.5);
  EXPECT_EQ(Scene(), "HomeScene");
  // The stored day carries only the flag: no tags, no notes.
  const auto today =
      Infra::Providers::ActionProvider::GetDailyTrack()->Execute(Morvane::Utils::DateTime::Now());
  EXPECT_TRUE(today.HasPledged());
  EXPECT_FALSE(today.IsCompleted());
}

// Title, reason field and button fit in both languages; the screenshots are left in the build
// folder for a person to look at, with the thanks showing too.
TEST_F(PledgeSceneTest, TheLayoutFitsInBothLanguages) {
  TestSupport::Layout::ForEachLanguage([&](Language language) {
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow, clock_.Get());
    engine.LoadScene(PledgeScene::kName);
    engine.Frame();
    TestSupport::Layout::ExpectNotCut(engine, {"title", "pledgeButton/text"});
    EXPECT_GE(engine.Get("pledgeButton").CanvasBounds().y,
              engine.Get("textInput").CanvasBounds().Bottom());
    EXPECT_LE(engine.Get("pledgeButton").CanvasBounds().Bottom(),
              TestSupport::Layout::kCanvasBottom);
    const std::string name = TestSupport::Layout::NameOf(language);
    // The picture with the thanks is taken only if the first one was saved. One second after the
    // tap lies between the end of the fade in and the fade out at 2.5, so the thanks are at full
    // strength.
    if (TestSupport::Layout::SaveShot(engine, "pledge", name + "_450x800")) {
      engine.Tap("pledgeButton");
      engine.Step(1.0);
      TestSupport::Layout::SaveShot(engine, "pledge", name + "_thanks_450x800");
    }
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Pledge
