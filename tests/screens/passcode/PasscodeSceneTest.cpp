/*
 * Drives the lock screen through a headless engine: taps go in, and the typed passcode, bullets,
 * loader, dialogs and current scene are read back. SetUp stores the passcode and registers a
 * scripted biometric prompt and a recording mail sender, so a test has to finish its own storing
 * and scripting before it calls Open(). A complete code is checked on a worker thread, which is
 * why tests wait through StepUntil() or AwaitCheck() before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/screens/passcode/PasscodeKeys.h"
#include "app/screens/passcode/PasscodeScene.h"
#include "app/screens/passcode/PasscodeView.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/ui/Loader.h"
#include "platform/biometrics/ScriptedBiometricPrompt.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/mail/RecordingMailSender.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Passcode {
namespace {

using Infra::Providers::DependencyProvider;
using Infra::Providers::RepositoryProvider;
using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;

// The lock screen as the start-up opens it, with a stored passcode of 2580.
class PasscodeSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    DependencyProvider::Set<Platform::BiometricPrompt>(prompt_);
    DependencyProvider::Set<Platform::MailSender>(mail_);
    RegisterStandInHome();
    PasscodeScene::Register();
    RepositoryProvider::PasscodeRepository()->SavePasscodeOriginal("2580");
    RepositoryProvider::PasscodeRepository()->SetPasscodeEnable(true);
  }
  void TearDown() override {
    // The loader is reached through static functions, so one still showing when a test stops early
    // is reset here and does not carry over into the next test.
    Morvane::Utils::UI::Loader::Reset();
    ClockedScreenTest::TearDown();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Passcode();
    engine_.Frame();
  }
  std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
  PasscodeView& View() { return *engine_.Get("PasscodeView").GetComponent<PasscodeView>(); }
  std::string Bullets() {
    std::string filled;
    for (int i = 0; i < 4; ++i) {
      filled +=
          engine_.Get("bullet_" + std::to_string(i)).GetComponent<PasscodeBullet>()->IsFilled()
              ? '*'
              : '_';
    }
    return filled;
  }
  void TypeCode(const std::string& code) {
    for (char c : code) engine_.Tap(std::string("digit_") + c);
  }
  // Frames with real time between them, so the check on its worker thread can end.
  void StepUntil(const std::function<bool()>& done) {
    // The deadline uses the real steady clock and not the test's own clock, because the worker
    // needs real time. Running out of it reports nothing here: the loop ends and the caller's next
    // expectations have to catch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine_.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void AwaitCheck() {
    // The scene name is tested first because a right code replaces the lock screen, and View()
    // would then look for a node that has gone with it.
    StepUntil([this] { return Scene() != PasscodeScene::kName || !View().IsChecking(); });
    engine_.Frame();
  }

  std::shared_ptr<Platform::ScriptedBiometricPrompt> prompt_ =
      std::make_shared<Platform::ScriptedBiometricPrompt>(false);
  std::shared_ptr<Platform::RecordingMailSender> mail_ =
      std::make_shared<Platform::RecordingMailSender>();
};

TEST_F(PasscodeSceneTest, BulletsFollowTheDigitsAndDeleteNeverGoesBelowEmpty) {
  Open();
  EXPECT_EQ(Bullets(), "____");
  engine_.Tap("digit_delete");
  EXPECT_EQ(Bullets(), "____");
  TypeCode("25");
  EXPECT_EQ(Bullets(), "**__");
  EXPECT_EQ(View().passcode, "25");
  engine_.Tap("digit_delete");
  EXPECT_EQ(View().passcode, "2");
  EXPECT_EQ(Bullets(), "*___");
}

TEST_F(PasscodeSceneTest, AWrongCodeShakesAndClearsAndAFifthDigitIsNeverTyped) {
  Open();
  const Engine::Vec2 rest = engine_.Get("screen").Position();
  TypeCode("1234");
  EXPECT_TRUE(View().IsChecking());
  EXPECT_TRUE(Morvane::Utils::UI::Loader::IsShown())
      << "the loader shows while the code is checked";
  (void)engine_.Automation().Tap("digit_9");
  EXPECT_EQ(View().passcode, "1234") << "no fifth digit while checking";
  // AwaitCheck() does not fit here because it runs one more frame after the wait. The cleared
  // passcode is looked at first, and the single frame below then moves the screen away from its
  // rest.
  StepUntil([this] { return !View().IsChecking(); });
  EXPECT_EQ(View().passcode, "");
  EXPECT_EQ(Bullets(), "____");
  EXPECT_FALSE(Morvane::Utils::UI::Loader::IsShown());
  engine_.Frame();
  EXPECT_NE(engine_.Get("screen").Position(), rest) << "shaking";
  engine_.Step(0.5);
  EXPECT_EQ(engine_.Get("screen").Position(), rest);
  EXPECT_EQ(Scene(), PasscodeScene::kName);
  // Straight away, the right code opens home.
  TypeCode("2580");
  AwaitCheck();
  EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(PasscodeSceneTest, TheRecoveryButtonMailsACodeThatThenOpensTheApp) {
  RepositoryProvider::PasscodeRepository()->SaveRecoveryEmail("ana@example.org");
  Open();
  engine_.Tap("recoveryButton");
  StepUntil(
      [this] { return !mail_->Messages().empty() && engine_.Find("Dialog/title") != nullptr; });
  // An assert and not an expect, because Messages()[0] is read further down and needs the message
  // to exist.
  ASSERT_EQ(mail_->Messages().size(), 1u);
  EXPECT_EQ(engine_.TextOf("Dialog/title"), "Check your e-mail");
  EXPECT_NE(engine_.TextOf("Dialog/message").find("ana@example.org"), std::string::npos);
  engine_.Tap("Dialog/button");
  engine_.Frame();
  const std::string body = mail_->Messages()[0].body;
  // The searched phrase with its closing space is 17 characters long, so adding 17 to its start
  // lands on the first digit, and the 4 characters from there are the code. New wording in the
  // mail needs a new offset here.
  TypeCode(body.substr(body.find("recovery code is ") + 17, 4));
  AwaitCheck();
  EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(PasscodeSceneTest, AFailedRecoveryMailSaysSoKindly) {
  RepositoryProvider::PasscodeRepository()->SaveRecoveryEmail("ana@example.org");
  mail_->Answer({false, "Timeout was reached"});
  Open();
  engine_.Tap("recoveryButton");
  StepUntil([this] { return engine_.Find("Dialog/title") != nullptr; });
  EXPECT_EQ(engine_.TextOf("Dialog/title"), "The code was not sent");
  EXPECT_FALSE(Morvane::Utils::UI::Loader::IsShown());
}

TEST_F(PasscodeSceneTest, BiometricsStartsAtOnceWhenAllowedAndItsAnswerOpensOrShakes) {
  // SetUp registered a prompt built with false. The new one has to replace both the member and the
  // registration; with just one replaced, the test would answer a different object from the one
  // the screen waits on.
  prompt_ = std::make_shared<Platform::ScriptedBiometricPrompt>(true);
  DependencyProvider::Set<Platform::BiometricPrompt>(prompt_);
  RepositoryProvider::PasscodeRepository()->SetBiometricsEnable(true);
  Open();
  ASSERT_TRUE(prompt_->IsWaiting());
  prompt_->Fail("not recognised");
  engine_.Frame();
  EXPECT_EQ(Scene(), PasscodeScene::kName);
  EXPECT_TRUE(engine_.Get("digit_1").ActiveInHierarchy());
  // Going home and coming back makes the lock screen start the prompt again after the failed
  // answer.
  engine_.LoadScene("HomeScene");
  Open();
  ASSERT_TRUE(prompt_->IsWaiting());
  prompt_->Succeed();
  engine_.Frame();
  EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(PasscodeSceneTest, TheLayoutFitsInBothLanguages) {
  for (Language language : {Language::English, Language::Spanish}) {
    SCOPED_TRACE(Morvane::Localizations::ToName(language));
    LocalizationService::SetApplicationLanguage(language);
    Engine::HeadlessEngine engine({450, 800}, clock_.Get());
    engine.LoadScene(PasscodeScene::kName);
    engine.Frame();
    for (const char* path : {"title", "recoveryButton/text"}) {
      EXPECT_FALSE(engine.Get(path).GetComponent<Engine::Label>()->IsEllipsized()) << path;
    }
    // The y axis grows downwards, so a top edge at or past the bottom edge of the node above means
    // no overlap. From the top the order is bullets, digits, recovery button. The limit of 1920 is
    // in canvas units, although the window is 800 high.
    EXPECT_GE(engine.Get("digit_1").CanvasBounds().y,
              engine.Get("bullet_0").CanvasBounds().Bottom());
    EXPECT_GE(engine.Get("recoveryButton").CanvasBounds().y,
              engine.Get("digit_0").CanvasBounds().Bottom());
    EXPECT_LE(engine.Get("recoveryButton").CanvasBounds().Bottom(), 1920);
    if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
      const std::filesystem::path folder = std::filesystem::path(build) / "shots" / "passcode";
      std::filesystem::create_directories(folder);
      const std::string name(Morvane::Localizations::ToName(language));
      engine.Tap("digit_2");
      engine.Tap("digit_5");
      engine.CaptureScreen(folder / (name + "_450x800.png"));
    }
  }
}

}  // namespace
}  // namespace Application::Core::View::Screens::Passcode
