#include <gtest/gtest.h>

#include <string>

#include "app/infra/Boot.h"
#include "app/infra/providers/NavigationProvider.h"
#include "platform/engine/Element.h"
#include "platform/engine/InputEvents.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ScreenTest.h"

namespace {

using Engine::Key;

// The urge path with the keyboard alone, as someone who cannot use a mouse or a touch screen
// would take it: every step is a key press, never a tap.
class KeyboardWalk : public TestSupport::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Application::Core::Infra::Boot::RegisterScenes();
  }

  // The name of the node whose control has the focus, "" when none has.
  std::string FocusedName() {
    Engine::Element* focused = engine_.GetStage().Input().Focused();
    return focused ? focused->GetNode().Name() : "";
  }
  // Presses Tab until the control on `name` has the focus; false when a whole round of the
  // screen's controls went by without it.
  bool TabTo(const std::string& name) {
    for (int i = 0; i < 80; ++i) {
      engine_.Press(Key::Tab);
      if (FocusedName() == name) return true;
    }
    return false;
  }
  static std::string Scene() { return Engine::SceneLoader::CurrentScene(); }

  Engine::HeadlessEngine engine_{Engine::PixelSize{450, 800}};
};

TEST_F(KeyboardWalk, FromHomeTabEnterTabEnterTabSpaceAndBackWithEscape) {
  Application::Core::Infra::Providers::NavigationProvider::Home();
  engine_.Step(1.0);
  ASSERT_EQ(Scene(), "HomeScene");

  engine_.Press(Key::Tab);
  EXPECT_EQ(FocusedName(), "TidewellButtonView") << "the urge button is the first control";
  EXPECT_NE(engine_.GetStage().Input().KeyboardFocused(), nullptr) << "it wears the focus ring";
  engine_.Press(Key::Enter);
  engine_.Step(3.5);  // the activity buttons fade in
  ASSERT_EQ(Scene(), "ActivitiesScene");

  ASSERT_TRUE(TabTo("Breath"));
  engine_.Press(Key::Enter);
  engine_.Step(0.5);
  ASSERT_EQ(Scene(), "BreathScene");

  EXPECT_EQ(engine_.TextOf("instructionsText"), "Tap to begin");
  ASSERT_TRUE(TabTo("startButton"));
  engine_.Press(Key::Space);
  engine_.Step(1.1);
  EXPECT_EQ(engine_.TextOf("instructionsText"), "Breathe in") << "Space started the exercise";

  engine_.Press(Key::Back);
  engine_.Step(0.5);
  EXPECT_EQ(Scene(), "ActivitiesScene");
}

}  // namespace
