/*
 * Runs the ExitApp action on a headless engine and looks at the dialog it opens. The flag passed
 * to the action decides whether the user is asked, and the callback stands for moving the app to
 * the background. A counter in the fixture records how often that callback ran.
 */
#include <gtest/gtest.h>

#include "app/actions/ExitApp.h"
#include "core/reactivex/MainThread.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Actions {
namespace {

using Morvane::Localizations::LocalizationService;

class ExitAppTest : public testing::Test {
 protected:
  void SetUp() override {
    Morvane::Reactivex::MainThread::Reset();
    // The scene builder adds no nodes, so a node called "Dialog" can only come from the action.
    Engine::SceneRegistry::Register("ExitAppTestScene", [](Engine::Node&) {});
    engine.LoadScene("ExitAppTestScene");
  }

  TestSupport::ScopedMemoryStorage storage;
  Engine::HeadlessEngine engine;
  int moves = 0;
};

TEST_F(ExitAppTest, ThePromptMovesTheAppToTheBackgroundOnlyWhenAccepted) {
  struct Case {
    const char* button;
    int moves;
  };
  for (const Case& c : {Case{"Dialog/negativeButton", 0}, Case{"Dialog/positiveButton", 1}}) {
    SCOPED_TRACE(c.button);
    // Both cases share the fixture, so the count from the previous round must go.
    moves = 0;
    ExitApp(true, [this] { ++moves; }).Execute();
    engine.Frame();
    EXPECT_EQ(engine.TextOf("Dialog/positiveButton"), LocalizationService::GetText("accept"));
    EXPECT_EQ(engine.TextOf("Dialog/negativeButton"), LocalizationService::GetText("cancel"));
    engine.Tap(c.button);
    // The short step gives the dialog time to close; whichever button is tapped, it must be gone
    // afterwards.
    engine.Step(0.1);
    EXPECT_EQ(moves, c.moves);
    EXPECT_EQ(engine.Find("Dialog"), nullptr);
  }
}

TEST_F(ExitAppTest, APlatformThatDoesNotAskShowsNothing) {
  ExitApp(false, [this] { ++moves; }).Execute();
  engine.Frame();
  EXPECT_EQ(engine.Find("Dialog"), nullptr);
  EXPECT_EQ(moves, 0);
}

}  // namespace
}  // namespace Application::Core::Actions
