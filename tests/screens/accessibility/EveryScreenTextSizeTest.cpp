#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/infra/Boot.h"
#include "app/infra/Context.h"
#include "platform/engine/Element.h"
#include "platform/engine/InputRouter.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/screens/support/ScreenTest.h"

namespace {

constexpr float kMinTarget = 48;
constexpr Engine::PixelSize kFullWindow{1080, 1920};

// Every screen the app registers, opened on the small window in each language at each text
// size the layout check covers: no label may shorten its text, run past its box or into its
// neighbours. The screenshots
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

TEST_F(EveryScreenTextSize, NoScreenCutsOrOverflowsItsTextAtAnyTextSize) {
  Application::Core::Infra::Boot::RegisterScenes();
  const std::vector<std::string> screens = Screens();
  ASSERT_GT(screens.size(), 20u);
  TestSupport::Layout::ForEachLanguage([&](TestSupport::Layout::Language language) {
    // The smallest window and the full-size canvas; the shots are of the small one.
    for (const Engine::PixelSize window : {TestSupport::Layout::kSmallWindow, kFullWindow}) {
      for (const std::string& screen : screens) {
        SCOPED_TRACE(screen + " in " + std::to_string(window.width) + "x" +
                     std::to_string(window.height));
        Engine::HeadlessEngine engine(window);
        engine.LoadScene(screen);
        engine.Step(1.5);  // past the fade-ins, which set some texts as they end
        const std::vector<std::string> cut =
            TestSupport::Layout::CutLabels(engine.GetStage().SceneRoot());
        EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
        const std::vector<std::string> overflowing =
            TestSupport::Layout::OverflowingLabels(engine.GetStage().SceneRoot());
        EXPECT_TRUE(overflowing.empty()) << ::testing::PrintToString(overflowing);
        if (window == TestSupport::Layout::kSmallWindow)
          TestSupport::Layout::SaveShot(engine, "text_size",
                                        screen + "_" + TestSupport::Layout::ShotName(language));
      }
    }
  });
}

// The WCAG relative luminance and contrast ratio.
double Luminance(Engine::Color c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(Engine::Color a, Engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
bool Same(Engine::Color a, Engine::Color b) {
  return std::fabs(a.r - b.r) < 0.002f && std::fabs(a.g - b.g) < 0.002f &&
         std::fabs(a.b - b.b) < 0.002f;
}
// What a label is drawn on: the nearest opaque panel at or above it, else the screen background.
Engine::Color BackgroundOf(const Engine::Node& node) {
  for (const Engine::Node* at = &node; at; at = at->Parent()) {
    if (const auto* panel = at->GetComponent<Engine::Panel>(); panel && panel->Fill().a > 0.99f)
      return panel->Fill();
  }
  return Engine::Theme::Background;
}
// Colours the design gives exactly for their text, and the faint ink of placeholders and
// switched-off controls, which carry no information that must be read.
bool Designed(Engine::Color color) {
  namespace Theme = Engine::Theme;
  for (Engine::Color designed :
       {Theme::ToDo, Theme::Done, Theme::HarmedDay, Theme::ChipOffText, Theme::InkFaint}) {
    if (Same(color, designed)) return true;
  }
  return false;
}

void Check(const Engine::Node& node, std::vector<std::string>& small,
           std::vector<std::string>& faint) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  for (const Engine::Element* element : node.Elements()) {
    if (!Engine::InputRouter::TakesKeyboardFocus(*element)) continue;
    const Engine::Rect bounds = node.CanvasBounds();
    if (bounds.width < kMinTarget || bounds.height < kMinTarget) small.push_back(node.Path());
  }
  if (const auto* label = node.GetComponent<Engine::Label>();
      label && !label->Text().empty() && !Designed(label->GetColor())) {
    const Engine::Color back = BackgroundOf(node);
    const Engine::Color ink = label->GetColor();
    const Engine::Color shown{ink.r * ink.a + back.r * (1 - ink.a),
                              ink.g * ink.a + back.g * (1 - ink.a),
                              ink.b * ink.a + back.b * (1 - ink.a), 1};
    if (Contrast(shown, back) < 4.5) faint.push_back(node.Path());
  }
  for (const auto& child : node.Children()) Check(*child, small, faint);
}

// Every control is at least 48 x 48 units and every text keeps 4.5:1 against what it sits on,
// except the colours the design fixes for text.
TEST_F(EveryScreenTextSize, ControlsAreLargeEnoughAndTextsContrastOnEveryScreen) {
  Application::Core::Infra::Boot::RegisterScenes();
  for (const std::string& screen : Screens()) {
    SCOPED_TRACE(screen);
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow);
    engine.LoadScene(screen);
    engine.Step(4.0);  // past the fade-ins
    std::vector<std::string> small, faint;
    Check(engine.GetStage().SceneRoot(), small, faint);
    EXPECT_TRUE(small.empty()) << "smaller than 48 units: " << ::testing::PrintToString(small);
    EXPECT_TRUE(faint.empty()) << "below 4.5:1: " << ::testing::PrintToString(faint);
  }
}

}  // namespace
