/*
 * Drives the help screen in a headless engine and checks which country's lines it shows and which
 * phone or text links its buttons hand over. SetUp clears the locale variables and installs a
 * recording opener, so a test picks its country through LANG, LC_ALL or the stored country, and
 * must do so before Open(). Tapped links then collect in opener_->opened in tap order, and
 * TearDown puts the opener and the environment back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/help/HelpScene.h"
#include "app/screens/help/HelpView.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Node.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/phone/PhoneOpener.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Help {
namespace {

using Morvane::Storage::StorageService;

// The help screen opened from a stand-in home, with every link it would open recorded and the
// device language set per test.
class HelpSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    RegisterStandInHome();
    HelpScene::Register();
    previous_ = Platform::PhoneOpener::Use(opener_);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      // The value is copied into a string before unsetenv, because the pointer from getenv may not
      // outlive the change. A variable that was not set gets no entry.
      if (const char* value = std::getenv(variable)) saved_.emplace_back(variable, value);
      unsetenv(variable);
    }
  }
  void TearDown() override {
    Platform::PhoneOpener::Use(previous_);
    // Clearing all three first matters: a variable that was unset before the test has no saved
    // entry, so the restoring loop alone would leave the test's value behind.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
    for (const auto& [variable, value] : saved_) setenv(variable.c_str(), value.c_str(), 1);
    ClockedScreenTest::TearDown();
  }

  // Opens home, then help, with a frame between the two requests. The locale and the stored
  // country must already be in place.
  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Help();
    engine_.Step(0.2);
  }
  // A missing node, a destroyed one and one under an inactive parent all count as not shown, so
  // false does not tell which it was.
  bool Shown(const std::string& path) {
    const Engine::Node* node = engine_.Find(path);
    return node != nullptr && !node->IsDestroyed() && node->ActiveInHierarchy();
  }

  std::shared_ptr<Platform::RecordingPhoneOpener> opener_ =
      std::make_shared<Platform::RecordingPhoneOpener>();
  std::shared_ptr<Platform::PhoneOpener> previous_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(HelpSceneTest, ASpanishDeviceShowsTheEmergencyNumberAndCallsTheLineThroughTheCheckedLink) {
  setenv("LANG", "es_ES.UTF-8", 1);
  Open();
  EXPECT_NE(engine_.TextOf("emergencyText").find("112"), std::string::npos);
  EXPECT_EQ(engine_.TextOf("line_0/nameText"), "Línea 024 de atención a la conducta suicida");
  EXPECT_FALSE(Shown("line_0/textButton"));
  EXPECT_FALSE(Shown("line_1"));
  engine_.Tap("line_0/callButton");
  engine_.Tap("emergencyButton");
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"tel:024", "tel:112"}));
}

TEST_F(HelpSceneTest, LC_ALLWinsOverLANGAndTextLinesCarryTheirKeyword) {
  setenv("LANG", "es_ES.UTF-8", 1);
  // LANG still says Spain, so the British lines below can only come from LC_ALL taking precedence.
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  Open();
  EXPECT_EQ(engine_.TextOf("line_1/nameText"), "Shout");
  EXPECT_FALSE(Shown("line_1/callButton"));
  engine_.Tap("line_1/textButton");
  engine_.Tap("line_0/callButton");
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"sms:85258?body=SHOUT", "tel:116123"}));
}

TEST_F(HelpSceneTest, WithNoKnownRegionTheCountryListOpensFirstAndTheChoiceIsStored) {
  setenv("LANG", "en_ZA.UTF-8", 1);
  Open();
  EXPECT_TRUE(Shown("countryList"));
  EXPECT_FALSE(Shown("emergencyButton"));
  engine_.Tap("country_IE");
  engine_.Step(0.2);
  EXPECT_EQ(StorageService::GetString(HelpView::kCountryKey, ""), "IE");
  EXPECT_FALSE(Shown("countryList"));
  EXPECT_EQ(engine_.TextOf("line_1/nameText"), "Pieta");
  engine_.Tap("line_1/textButton");
  EXPECT_EQ(opener_->opened, (std::vector<std::string>{"sms:51444?body=HELP"}));
}

TEST_F(HelpSceneTest, TheStoredCountryWinsOverTheDeviceRegionAndCanBeChanged) {
  setenv("LANG", "es_ES.UTF-8", 1);
  StorageService::SaveString(HelpView::kCountryKey, "MX");
  Open();
  EXPECT_EQ(engine_.TextOf("line_0/nameText"), "Línea de la Vida");
  engine_.Tap("countryButton");
  engine_.Step(0.2);
  EXPECT_TRUE(Shown("countryList"));
  engine_.Tap("country_AR");
  engine_.Step(0.2);
  EXPECT_EQ(StorageService::GetString(HelpView::kCountryKey, ""), "AR");
  EXPECT_NE(engine_.TextOf("emergencyText").find("911"), std::string::npos);
}

TEST_F(HelpSceneTest, AStoredCountryOutsideTheListIsNotTrusted) {
  // SetUp left no locale to fall back on, so once this value is turned down there is no country
  // and the list must open.
  StorageService::SaveString(HelpView::kCountryKey, "ZZ\ttel:666");
  Open();
  EXPECT_TRUE(Shown("countryList"));
}

TEST_F(HelpSceneTest, WhenNothingTakesPhoneLinksTheNumberIsShownWithACopyButton) {
  // The recorder now answers that nothing took the link. The clipboard must then hold the bare
  // number, without the tel: scheme.
  opener_->handled = false;
  setenv("LANG", "fr_FR.UTF-8", 1);
  Open();
  engine_.Tap("line_0/callButton");
  engine_.Step(0.2);
  ASSERT_TRUE(Shown("Dialog/positiveButton"));
  engine_.Tap("Dialog/positiveButton");
  engine_.Step(0.2);
  EXPECT_EQ(Engine::Clipboard::Current().GetText(), "3114");
}

}  // namespace
}  // namespace Application::Core::View::Screens::Help
