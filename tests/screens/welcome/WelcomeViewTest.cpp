/*
 * Builds a small scene with one button and a view wired by hand, taps the button and checks the
 * outcome. The scene builder runs when the scene is loaded, so the view's button, repository and
 * callback are all in place before the tap.
 */
#include <gtest/gtest.h>

#include "app/screens/welcome/WelcomeView.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Screens::Welcome {
namespace {

TEST(WelcomeView, TheButtonMarksTheWelcomeStepDoneAndOpensHomeWithoutStoringAProfile) {
  TestSupport::ScopedMemoryStorage storage;
  int homeOpened = 0;
  Engine::SceneRegistry::Register("WelcomeViewTestScene", [&homeOpened](Engine::Node& root) {
    Engine::Node& button = root.AddChild("welcomeButton");
    button.SetRect({100, 100, 400, 136});
    auto& view = root.AddComponent<WelcomeView>();
    view.welcomeButton = &button.AddComponent<Engine::Button>();
    view.tutorials = std::make_shared<Domain::User::TutorialRepository>();
    view.openHome = [&homeOpened] { ++homeOpened; };
  });
  Engine::HeadlessEngine engine;
  engine.LoadScene("WelcomeViewTestScene");
  engine.Tap("welcomeButton");
  EXPECT_EQ(homeOpened, 1);
  // A new repository does the reading, so the mark must be visible beyond the instance that was
  // given to the view.
  EXPECT_TRUE(Domain::User::TutorialRepository().IsDone("welcome"));
  EXPECT_FALSE(storage->Has("user"));
}

}  // namespace
}  // namespace Application::Core::View::Screens::Welcome
