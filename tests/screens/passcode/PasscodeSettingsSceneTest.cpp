#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/screens/passcode/PasscodeSettingsScene.h"
#include "app/screens/passcode/PasscodeSettingsView.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "libs/utils/ui/Loader.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/passwordhash/PasswordHash.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Passcode {
namespace {

using Infra::Providers::RepositoryProvider;
using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;
using Morvane::Storage::StorageService;

// The passcode settings opened above a stand-in home, more than a second later so that the back
// key is heard.
class PasscodeSettingsSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    RegisterStandInHome();
    PasscodeSettingsScene::Register();
  }
  void TearDown() override {
    Morvane::Utils::UI::Loader::Reset();
    ClockedScreenTest::TearDown();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::PasscodeSettings();
    engine_.Step(1.2);
  }
  std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
  void Fill(const char* input, const std::string& text) {
    engine_.Get(input).GetComponent<Engine::TextInput>()->SetText(text);
  }
  // Waits in real time, with sleeps between frames, until the scene changes or a dialog appears.
  // After ten seconds it returns without a failure of its own, so the caller has to assert which
  // of the two happened.
  void Leave() {
    engine_.Tap("backButton");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Scene() == PasscodeSettingsScene::kName && engine_.Find("Dialog/title") == nullptr &&
           std::chrono::steady_clock::now() < deadline) {
      engine_.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine_.Frame();
  }
  std::string DialogTitle() {
    return engine_.Find("Dialog/title") ? engine_.TextOf("Dialog/title") : "";
  }
  static Domain::Passcode::PasscodeRepository& Repository() {
    return *RepositoryProvider::PasscodeRepository();
  }
};

TEST_F(PasscodeSettingsSceneTest, TurningTheLockOnStoresTheAddressAndTheHashedPasscodeThenLeaves) {
  Repository().SavePasscodeRecovery("9999");
  Open();
  EXPECT_FALSE(
      engine_.Get("PasscodeSettingsView").GetComponent<PasscodeSettingsView>()->body->ActiveSelf());
  engine_.Tap("passcodeToggle");
  EXPECT_TRUE(engine_.Get("body").ActiveInHierarchy());
  Fill("recoveryEmailInput", " ana@example.org ");
  Fill("passcodeInput", "2580");
  Fill("repeatPasscodeInput", "2580");
  Leave();
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_TRUE(Repository().IsPasscodeEnabled());
  EXPECT_EQ(Repository().GetRecoveryEmail(), "ana@example.org");
  // The raw stored text is examined as well as the check by passcode: the first shows that 2580 is
  // not kept as plain text, the second that the kept hash belongs to 2580.
  EXPECT_TRUE(
      Platform::PasswordHash::IsProtected(StorageService::GetString("passcode_original", "")));
  EXPECT_TRUE(Repository().CheckPasscodeOriginal("2580"));
  // The fallback x keeps a missing key apart from a value that was really stored.
  EXPECT_EQ(StorageService::GetString("passcode_recovery", "x"), "")
      << "a save ends the recovery code";
  EXPECT_FALSE(Morvane::Utils::UI::Loader::IsShown());
}

TEST_F(PasscodeSettingsSceneTest,
       TheChecksRunInTheirOrderAndOnlyTheBiometricsChoiceIsStoredOnAFailure) {
  // The rows follow the order of the checks: address, then four digits, then equal codes. 1234
  // with 1243 passes the length check and fails on the comparison, while 123 twice is equal and
  // still refused for its length. The second row has a line break inside the address, so a
  // well-formed beginning is not enough.
  struct Case {
    const char* email;
    const char* passcode;
    const char* repeat;
    const char* dialog;
  } cases[] = {
      {"", "1234", "1234", "Check the e-mail address"},
      {"ana@example.org\r\nBcc: eve@example.org", "1234", "1234", "Check the e-mail address"},
      {"ana@example.org", "", "", "Choose four digits"},
      {"ana@example.org", "123", "123", "Choose four digits"},
      {"ana@example.org", "1234", "1243", "The codes differ"},
      {"ana@example.org", "1234", "", "The codes differ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.email) + " " + c.passcode + "/" + c.repeat);
    Open();
    engine_.Tap("passcodeToggle");
    engine_.Tap("biometricsToggle");
    Fill("recoveryEmailInput", c.email);
    Fill("passcodeInput", c.passcode);
    Fill("repeatPasscodeInput", c.repeat);
    Leave();
    EXPECT_EQ(Scene(), PasscodeSettingsScene::kName);
    EXPECT_EQ(DialogTitle(), c.dialog);
    engine_.Tap("Dialog/button");
    engine_.Frame();
    EXPECT_FALSE(Repository().IsPasscodeEnabled());
    EXPECT_FALSE(Repository().HasPasscodeOriginal());
    EXPECT_TRUE(Repository().IsBiometricsEnabled());
    // Put back to off because the next round taps the toggle again: from off the tap gives on,
    // while from the stored on it would give off and the expectation above would fail.
    Repository().SetBiometricsEnable(false);
  }
}

TEST_F(PasscodeSettingsSceneTest, TheBackKeySavesTooAndTurningOffKeepsAddressAndCodeForNextTime) {
  Repository().SaveRecoveryEmail("ana@example.org");
  Repository().SavePasscodeOriginal("2580");
  Repository().SetPasscodeEnable(true);
  Open();
  EXPECT_EQ(engine_.TextOf("recoveryEmailInput"), "ana@example.org");
  // The stored lock is on, so this tap turns it off. The same tap after the second Open() turns it
  // on again.
  engine_.Tap("passcodeToggle");
  engine_.Press(Engine::Key::Back);
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_FALSE(Repository().IsPasscodeEnabled());
  EXPECT_EQ(Repository().GetRecoveryEmail(), "ana@example.org");

  // On again with both passcode fields empty: the earlier passcode stays.
  Open();
  // With no earlier passcode two empty fields are refused, as in the table of the test above. Here
  // 2580 is already stored, so they mean no change.
  engine_.Tap("passcodeToggle");
  Leave();
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_TRUE(Repository().IsPasscodeEnabled());
  EXPECT_TRUE(Repository().CheckPasscodeOriginal("2580"));
}

TEST_F(PasscodeSettingsSceneTest, TheLayoutFitsInBothLanguages) {
  for (Language language : {Language::English, Language::Spanish}) {
    SCOPED_TRACE(Morvane::Localizations::ToName(language));
    LocalizationService::SetApplicationLanguage(language);
    // The form's body is hidden while the lock is off, so the lock is stored as on before the
    // scene loads. Otherwise the fields measured here would not be showing.
    Repository().SetPasscodeEnable(true);
    Repository().SaveRecoveryEmail("ana@example.org");
    Engine::HeadlessEngine engine({450, 800}, clock_.Get());
    engine.LoadScene(PasscodeSettingsScene::kName);
    engine.Frame();
    for (const char* path : {"passcodeToggleRow/caption", "biometricsToggleRow/caption"}) {
      EXPECT_FALSE(engine.Get(path).GetComponent<Engine::Label>()->IsEllipsized()) << path;
    }
    EXPECT_LE(engine.Get("repeatPasscodeInput").CanvasBounds().Bottom(), 1920);
    if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
      const std::filesystem::path folder =
          std::filesystem::path(build) / "shots" / "passcode_settings";
      std::filesystem::create_directories(folder);
      // Filled in after the measurements, for the picture alone.
      engine.Get("passcodeInput").GetComponent<Engine::TextInput>()->SetText("25");
      engine.Frame();
      engine.CaptureScreen(
          folder / (std::string(Morvane::Localizations::ToName(language)) + "_450x800.png"));
    }
    Repository().SetPasscodeEnable(false);
  }
}

}  // namespace
}  // namespace Application::Core::View::Screens::Passcode
