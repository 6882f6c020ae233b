#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/infra/Boot.h"
#include "app/infra/Context.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/screens/support/ScreenTest.h"

namespace {

// Every screen the app registers, opened on the small window in each language at each text
// size the layout check covers: no label may shorten its text. The screenshots
// (<build>/shots/text_size/) are for a person to look at.
class EveryScreenTextSize : public TestSupport::ScreenTest {
 protected:
  static std::vector<std::string> Screens() {
    std::vector<std::string> names;
    for (const std::string& name : Engine::SceneRegistry::Names()) {
      // The start-up scene only hands over to others; the splash is a picture.
      if (name == Application::Core::Infra::Context::kSceneName || name == "SplashScene") continue;
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(EveryScreenTextSize, NoScreenCutsItsTextAtAnyTextSize) {
  Application::Core::Infra::Boot::RegisterScenes();
  const std::vector<std::string> screens = Screens();
  ASSERT_GT(screens.size(), 20u);
  TestSupport::Layout::ForEachLanguage([&](TestSupport::Layout::Language language) {
    for (const std::string& screen : screens) {
      SCOPED_TRACE(screen);
      Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
      engine.LoadScene(screen);
      engine.Step(1.0);
      const std::vector<std::string> cut =
          TestSupport::Layout::CutLabels(engine.GetStage().SceneRoot());
      EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
      TestSupport::Layout::SaveShot(engine, "text_size",
                                    screen + "_" + TestSupport::Layout::ShotName(language));
    }
  });
}

}  // namespace
