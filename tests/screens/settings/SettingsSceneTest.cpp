#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Version.h"
#include "app/actions/ShowWebPage.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/meta/shared/SimpleToggle.h"
#include "app/screens/languages/LanguagesScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/settings/SettingsScene.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/analytics/testing/RecordingEventLogger.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/share/ShareService.h"
#include "libs/sounds/SoundService.h"
#include "libs/storage/StorageService.h"
#include "libs/vibrations/VibrationService.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Theme.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/share/testing/RecordingShareSheet.h"
#include "platform/urls/UrlOpener.h"
#include "platform/urls/testing/RecordingUrlOpener.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::View::Screens::Settings {
namespace {

using Morvane::Localizations::LocalizationService;
using Morvane::Sounds::SoundService;

// The settings screen opened from a stand-in home screen; the screens it leads to are stand-ins.
class SettingsSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    previousDevice_ = Engine::AudioDevice::Use(device_);
    previousOpener_ = Platform::UrlOpener::Use(opener_);
    Infra::Providers::DependencyProvider::Set(
        std::make_shared<Morvane::Share::ShareService>(sheet_, cache_.Path()));
    Infra::Providers::DependencyProvider::Set(
        std::make_shared<Morvane::Analytics::AnalyticsService>(
            std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{}, true));
    SettingsScene::Register();
    RegisterStandInHome();
    Placeholders::PlaceholderScene::RegisterMissing();
    Open();
  }
  void TearDown() override {
    SoundService::Reset();
    Platform::UrlOpener::Use(previousOpener_);
    Engine::AudioDevice::Use(previousDevice_);
    ClockedScreenTest::TearDown();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Settings();
    engine_.Step(0.1);
    ASSERT_EQ(Scene(), SettingsScene::kName);
  }
  static std::string Scene() { return Engine::SceneLoader::CurrentScene(); }
  Meta::Shared::SimpleToggle& Toggle(const std::string& row) {
    return *engine_.Get(row + "/switch/toggle").GetComponent<Meta::Shared::SimpleToggle>();
  }
  void Tap(const std::string& path) {
    engine_.Tap(path);
    engine_.Step(0.1);
  }

  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Engine::AudioDevice> previousDevice_;
  std::shared_ptr<Platform::Testing::RecordingUrlOpener> opener_ =
      std::make_shared<Platform::Testing::RecordingUrlOpener>();
  std::shared_ptr<Platform::UrlOpener> previousOpener_;
  std::shared_ptr<Platform::Testing::RecordingShareSheet> sheet_ =
      std::make_shared<Platform::Testing::RecordingShareSheet>();
  TestSupport::TemporaryFolder cache_;
};

const char* const kSwitchRows[] = {"musicRow", "soundRow", "vibrationRow", "urgeCheckRow"};

TEST_F(SettingsSceneTest, AFreshInstallShowsEverySwitchOnAndStoresNothing) {
  for (const char* row : kSwitchRows) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(Toggle(row).IsEnabled());
  }
  for (const char* key : {"music", "sound", "vibration", "urge_check"}) {
    EXPECT_FALSE(storage_->Has(key)) << key << ": showing a switch must not store it";
  }
}

TEST_F(SettingsSceneTest, SwitchingMusicOffSilencesItAtOnceAndItStaysOffAfterARestart) {
  SoundService::PlayMusic(device_->LoadResource("sounds/ambient_home.wav"), 0.5f);
  ASSERT_TRUE(SoundService::MusicPlayer()->IsPlaying());
  Tap("musicRow/switch/toggle");
  EXPECT_FALSE(SoundService::MusicPlayer()->IsPlaying());
  EXPECT_FALSE(SoundService::IsMusicEnabled());

  SoundService::Reset();  // as a new start makes new players from the stored switches
  Open();
  EXPECT_FALSE(Toggle("musicRow").IsEnabled());
  EXPECT_FALSE(SoundService::IsMusicEnabled());
  EXPECT_TRUE(Toggle("soundRow").IsEnabled()) << "the other switches are untouched";
}

TEST_F(SettingsSceneTest, EachSwitchStoresItsChoiceAndShowsItWhenTheScreenOpensAgain) {
  struct Case {
    const char* row;
    std::function<bool()> serviceSays;
  } cases[] = {
      {"musicRow", [] { return SoundService::IsMusicEnabled(); }},
      {"soundRow", [] { return SoundService::IsSoundEnabled(); }},
      {"vibrationRow", [] { return Morvane::Vibrations::VibrationService::IsEnabled(); }},
      {"urgeCheckRow",
       [] { return Morvane::Storage::StorageService::GetBool("urge_check", true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Tap(std::string(c.row) + "/switch/toggle");
    EXPECT_FALSE(Toggle(c.row).IsEnabled());
    EXPECT_FALSE(c.serviceSays());
    Open();
    EXPECT_FALSE(Toggle(c.row).IsEnabled());
    Tap(std::string(c.row) + "/switch/toggle");
    EXPECT_TRUE(c.serviceSays());
  }
}

TEST_F(SettingsSceneTest, EachDoorOpensItsScreen) {
  const struct {
    const char* tap;
    const char* scene;
  } cases[] = {
      {"homeButton", "HomeScene"},
      {"languageRow", "LanguagesScene"},
      {"passcodeRow", "PasscodeSettingsScene"},
      {"backupRow", "BackupScene"},
      {"shareJournalRow", "JournalShareScene"},
      {"helpRow", "HelpScene"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tap);
    Open();
    Tap(c.tap);
    EXPECT_EQ(Scene(), c.scene);
  }
}

TEST_F(SettingsSceneTest, ChoosingALanguageReturnsHereWithEveryLabelInIt) {
  Languages::LanguagesScene::Register();
  Tap("languageRow");
  ASSERT_EQ(Scene(), "LanguagesScene");
  Tap("Spanish");
  ASSERT_EQ(Scene(), SettingsScene::kName);
  EXPECT_EQ(engine_.TextOf("musicRow/label"), "Música");
  EXPECT_EQ(engine_.TextOf("feelCard/groupTitle"), "Sonido y tacto");
  EXPECT_EQ(engine_.TextOf("version"), std::string("Versión ") + Tidewell::kVersion);
}

TEST_F(SettingsSceneTest, ThePrivacyAndTermsRowsOpenTheAppsOwnPagesWhileNoSiteIsSet) {
  Tap("privacyRow");
  Tap("termsRow");
  ASSERT_EQ(opener_->opened.size(), 2u);
  for (const auto& [address, page] : {std::pair{opener_->opened[0], "privacy-policy.html"},
                                      std::pair{opener_->opened[1], "terms-of-service.html"}}) {
    EXPECT_EQ(address.rfind("file:///", 0), 0u) << address;
    EXPECT_EQ(address.substr(address.size() - std::string(page).size()), page);
    const std::string path = address.substr(std::string("file://").size());
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  }
  EXPECT_EQ(Scene(), SettingsScene::kName);

  EXPECT_EQ(Actions::ShowPrivacy("https://tidewell.app").Address(),
            "https://tidewell.app/privacy-policy/");

  // A site written with a trailing slash does not double it.
  EXPECT_EQ(Actions::ShowTerms("https://example.org/").Address(),
            "https://example.org/terms-of-service/");
}

TEST_F(SettingsSceneTest, FeedbackOpensAPreparedMailAndReviewTheStorePageAfterItsEvent) {
  auto events = std::make_shared<Morvane::Analytics::Testing::RecordingEventLogger>();
  Infra::Providers::DependencyProvider::Set(std::make_shared<Morvane::Analytics::AnalyticsService>(
      std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>>{events}, false));
  Infra::Providers::ServiceProvider::FeedbackService()->Initialize("help@tidewell.app",
                                                                   "app.tidewell.Tidewell");
  Tap("feedbackRow");
  Tap("reviewRow");
  ASSERT_EQ(opener_->opened.size(), 2u);
  EXPECT_EQ(
      opener_->opened[0].rfind("mailto:help@tidewell.app?subject=Tidewell%20Feedback&body=", 0), 0u)
      << opener_->opened[0];
  EXPECT_NE(opener_->opened[0].find("Platform%3A%20Linux"), std::string::npos);
  EXPECT_EQ(opener_->opened[1], "appstream://app.tidewell.Tidewell");
  EXPECT_EQ(events->TextsOf("ua_write_review", "any").size(), 1u);
  EXPECT_EQ(Scene(), SettingsScene::kName);
}

TEST_F(SettingsSceneTest, ShareHandsTheSheetTheAppMessageWithItsLink) {
  Tap("shareRow");
  ASSERT_EQ(sheet_->requests.size(), 1u);
  ASSERT_TRUE(sheet_->requests[0].text.has_value());
  EXPECT_NE(sheet_->requests[0].text->find(LocalizationService::GetText("share_app_message")),
            std::string::npos);
  EXPECT_NE(sheet_->requests[0].text->find("https://tidewell.app/app"), std::string::npos);
}

TEST_F(SettingsSceneTest, ResetAndDeleteAskFirstAndDoNothingOnCancel) {
  Tap("resetCounterRow");
  EXPECT_EQ(engine_.TextOf("Dialog/title"), LocalizationService::GetText("reset_counter"));
  Tap("Dialog/negativeButton");
  EXPECT_FALSE(storage_->Has("daily_tracks"));

  Tap("resetCounterRow");
  Tap("Dialog/positiveButton");
  EXPECT_TRUE(storage_->Has("daily_tracks")) << "the new count starts from a harm-free today";

  Tap("deleteDataRow");
  EXPECT_EQ(engine_.TextOf("Dialog/title"), LocalizationService::GetText("delete_data_title"));
  Tap("Dialog/negativeButton");
  EXPECT_EQ(Scene(), SettingsScene::kName);
  Tap("deleteDataRow");
  Tap("Dialog/positiveButton");
  EXPECT_EQ(Scene(), "DeleteDataScene");
}

TEST_F(SettingsSceneTest, ExportWritesTheCopyAndSaysWhere) {
  TestSupport::TemporaryFolder documents;
  const char* previous = std::getenv("XDG_DOCUMENTS_DIR");
  const std::string kept = previous ? previous : "";
  setenv("XDG_DOCUMENTS_DIR", documents.Path().c_str(), 1);
  Tap("exportDataRow");
  for (int i = 0; i < 50 && engine_.Find("Dialog/title") == nullptr; ++i) engine_.Step(0.1);
  if (previous) {
    setenv("XDG_DOCUMENTS_DIR", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  ASSERT_NE(engine_.Find("Dialog/message"), nullptr);
  EXPECT_NE(engine_.TextOf("Dialog/message").find(documents.Path().string()), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(documents.Path() / "Tidewell"));
}

TEST_F(SettingsSceneTest, TheVersionShowsTheAppVersion) {
  EXPECT_EQ(engine_.TextOf("version"), LocalizationService::GetText("version", Tidewell::kVersion));
  EXPECT_NE(engine_.TextOf("version").find(Tidewell::kVersion), std::string::npos);
}

// Every row's text shows whole in both languages on the small window, and the screen scrolls
// down to the version above the dock.
TEST_F(SettingsSceneTest, FitsWithoutCutTextInBothLanguages) {
  TestSupport::Layout::ForEachLanguage([this](Morvane::Localizations::Language language) {
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow, clock_.Get());
    engine.LoadScene(SettingsScene::kName);
    engine.Step(1.0);
    const std::vector<std::string> cut =
        TestSupport::Layout::CutLabels(engine.GetStage().SceneRoot());
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    for (const char* row : {"musicRow", "helpRow", "urgeCheckRow", "feedbackRow", "termsRow"}) {
      EXPECT_LE(engine.Get(row).CanvasBounds().Right(), TestSupport::Layout::kContentRight) << row;
    }
    TestSupport::Layout::SaveShot(engine, "settings", TestSupport::Layout::ShotName(language));

    // Scrolled to the end, the version shows whole above the dock.
    engine.Get("SettingsView/scroll")
        .GetComponent<Engine::ScrollView>()
        ->SetVerticalNormalizedPosition(0);
    engine.Step(0.5);
    const Engine::Rect version = engine.Get("version").CanvasBounds();
    EXPECT_LE(version.Bottom(), TestSupport::Layout::kCanvasBottom - Engine::Theme::DockHeight +
                                    TestSupport::Layout::kSlack);
    TestSupport::Layout::SaveShot(engine, "settings",
                                  TestSupport::Layout::ShotName(language) + "-end");
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Settings
