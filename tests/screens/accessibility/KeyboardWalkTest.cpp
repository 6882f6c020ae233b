#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/domain/accessibility/SpeakTouch.h"
#include "app/infra/Boot.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/readaloud/SpeakWhatITouch.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Element.h"
#include "platform/engine/InputEvents.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/speech/SpeechService.h"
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

// A synthesiser that only notes what it was asked to say.
class NotingSynthesizer : public Platform::SpeechSynthesizer {
 public:
  Platform::SpokenAudio Synthesize(const std::string& text, const std::string& voice,
                                   int) override {
    std::lock_guard lock(mutex);
    said.push_back(voice + ": " + text);
    return {};
  }
  std::vector<std::string> Said() {
    std::lock_guard lock(mutex);
    return said;
  }
  std::mutex mutex;
  std::vector<std::string> said;
};

TEST_F(KeyboardWalk, SpeakWhatITouchSaysEachFocusedOrPressedControlInTheUsersLanguage) {
  auto synthesizer = std::make_shared<NotingSynthesizer>();
  Platform::SpeechService::Use(synthesizer);
  Application::Core::View::Widgets::ReadAloud::SpeakWhatITouch::Install();
  Application::Core::Infra::Providers::NavigationProvider::Home();
  engine_.Step(1.0);

  engine_.Press(Key::Tab);  // switched off: nothing is said
  Platform::SpeechService::WaitForSynthesis();
  EXPECT_TRUE(synthesizer->Said().empty());

  Application::Core::Domain::Accessibility::SpeakTouch::SetEnabled(true);
  Morvane::Localizations::LocalizationService::SetApplicationLanguage(
      Morvane::Localizations::Language::Spanish);
  engine_.Press(Key::BackTab);
  engine_.Press(Key::Tab);
  Platform::SpeechService::WaitForSynthesis();
  ASSERT_FALSE(synthesizer->Said().empty());
  EXPECT_EQ(synthesizer->Said().back(),
            "es: " + Morvane::Localizations::LocalizationService::GetText("home_urge_button"));

  engine_.Tap("moreButton");  // a press is said too
  Platform::SpeechService::WaitForSynthesis();
  EXPECT_EQ(synthesizer->Said().back(),
            "es: " + Morvane::Localizations::LocalizationService::GetText("dock_more"));
  Platform::SpeechService::Reset();
}

}  // namespace
