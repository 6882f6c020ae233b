/*
 * Runs the backup screen against a local cloud store and checks creating, listing, restoring and
 * deleting through its buttons and dialogs. Tests prepare a state either by tapping through the
 * screen or by writing the store's keys directly, which allows broken or unusual backups. The list
 * lives under one key and the content of each backup under that key followed by its id. Every
 * action ends in a dialog that CloseDialog checks and dismisses before the next tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/backup/BackupScene.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/localizations/LanguageNames.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Backup {
namespace {

using Morvane::Cloud::CloudBackupService;
using Morvane::Localizations::Language;
using Morvane::Localizations::LocalizationService;
using Morvane::Storage::StorageService;
using TestSupport::ScreenTestClock;

// The backup screen opened from a stand-in home on the local variant, named "Desktop".
class BackupSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    // The service is shared static state, so anything left by an earlier test is dropped before
    // the local store and sign-in are installed. The callback supplies the device name that new
    // backups show in the list.
    CloudBackupService::Reset();
    CloudBackupService::Use(std::make_shared<Morvane::Cloud::CloudStorageService>(
                                std::make_shared<Morvane::Cloud::LocalCloudStringStore>(),
                                std::make_shared<Morvane::Cloud::LocalCloudSignIn>()),
                            [] { return "Desktop"; });
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 15, 10, 30, 0));
    RegisterStandInHome();
    BackupScene::Register();
  }
  void TearDown() override {
    // Reset comes before the base class takes down its part, so the local store does not outlive
    // the test that installed it.
    CloudBackupService::Reset();
    ClockedScreenTest::TearDown();
  }
  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Backup();
    engine_.Step(0.2);
  }
  void CloseDialog(const std::string& message) {
    // A failed ASSERT leaves just this helper, not the calling test, so the steps after the call
    // still run.
    ASSERT_NE(engine_.Find("Dialog/message"), nullptr);
    EXPECT_EQ(engine_.TextOf("Dialog/message"), message);
    engine_.Tap("Dialog/button");
    engine_.Step(0.2);
  }
};

TEST_F(BackupSceneTest, CreateListRestoreAndDeleteAsAPersonDoes) {
  // This value goes into the first backup. It is overwritten further down, so that the restore has
  // something visible to bring back.
  StorageService::SaveString("daily_tracks", "[\"before\"]");
  Open();
  EXPECT_TRUE(engine_.Get("emptyText").ActiveInHierarchy());
  engine_.Tap("createBackupButton");
  engine_.Step(0.1);
  CloseDialog("Your backup is saved.");
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "BackupScene");
  EXPECT_EQ(engine_.TextOf("backup_0/dateText"), "15/03/2026 10:30:00");
  EXPECT_EQ(engine_.TextOf("backup_0/nameText"), "Desktop");
  EXPECT_EQ(engine_.Find("emptyText"), nullptr);

  // Moving to the next day gives the second backup a later date, which makes the order of the list
  // checkable.
  clock_.SetNow(ScreenTestClock::Local(2026, 3, 16, 9, 0, 0));
  StorageService::SaveString("daily_tracks", "[\"after\"]");
  engine_.Tap("createBackupButton");
  engine_.Step(0.1);
  CloseDialog("Your backup is saved.");
  EXPECT_EQ(engine_.TextOf("backup_0/dateText"), "16/03/2026 09:00:00") << "newest first";

  // The newer backup took index 0, so the one from 15 March is now backup_1, and restoring it
  // replaces "after" with "before".
  engine_.Tap("backup_1/buttons/restoreButton");
  engine_.Step(0.1);
  CloseDialog("Your journal and learnings are back from the backup.");
  EXPECT_EQ(StorageService::GetString("daily_tracks", ""), "[\"before\"]");

  // Index 0 is the backup of 16 March. Once it is gone the older one moves up from backup_1 to
  // backup_0.
  engine_.Tap("backup_0/buttons/deleteButton");
  engine_.Step(0.1);
  CloseDialog("The backup is deleted.");
  EXPECT_EQ(engine_.TextOf("backup_0/dateText"), "15/03/2026 10:30:00");
  EXPECT_EQ(engine_.Find("backup_1"), nullptr);
}

TEST_F(BackupSceneTest, AnUnreadableBackupIsRestoredAsNothingAndSaysSo) {
  StorageService::SaveString("daily_tracks", "[\"mine\"]");
  // The list entry is well formed, so the backup appears with its name and can be tapped; only its
  // content is broken.
  StorageService::SaveString(
      "cloud_storage_local__backups",
      R"([{"_id":"x","_device":"Old phone","_date":"2025-01-02T03:04:05+01:00"}])");
  // The key ends in the id "x" from the entry above, which ties this content to that backup.
  StorageService::SaveString("cloud_storage_local__backups_x", "{not json");
  Open();
  EXPECT_EQ(engine_.TextOf("backup_0/nameText"), "Old phone");
  engine_.Tap("backup_0/buttons/restoreButton");
  engine_.Step(0.1);
  CloseDialog(
      "The backup could not be restored. Nothing on this phone was changed. Please try again "
      "later.");
  EXPECT_EQ(StorageService::GetString("daily_tracks", ""), "[\"mine\"]");
}

TEST_F(BackupSceneTest, ABackupCarryingTheLockSwitchLeavesTheLockAsItWas) {
  StorageService::SaveBool("passcode_enabled", true);
  StorageService::SaveString("passcode_original", "$argon2id$stays");
  using Morvane::Cloud::CloudBackupData;
  StorageService::SaveString("cloud_storage_local__backups",
                             R"([{"_id":"x","_device":"?","_date":"2026-03-01T10:00:00+01:00"}])");
  // Both passcode values differ from the ones stored above, so a restore that wrote them would
  // show. The journal entry travels in the same backup and proves that the restore did run and
  // left out just the lock's keys.
  StorageService::SaveString(
      "cloud_storage_local__backups_x",
      "[" + CloudBackupData("passcode_enabled", std::int32_t{0}).ToJson().dump() + "," +
          CloudBackupData("passcode_original", std::string("1234")).ToJson().dump() + "," +
          CloudBackupData("daily_tracks", std::string("[]")).ToJson().dump() + "]");
  Open();
  engine_.Tap("backup_0/buttons/restoreButton");
  engine_.Step(0.1);
  CloseDialog("Your journal and learnings are back from the backup.");
  EXPECT_TRUE(StorageService::GetBool("passcode_enabled", false));
  EXPECT_EQ(StorageService::GetString("passcode_original", ""), "$argon2id$stays");
  // The fallback "x" differs from the expected "[]", so a missing key cannot pass for a restored
  // one.
  EXPECT_EQ(StorageService::GetString("daily_tracks", "x"), "[]");
}

TEST_F(BackupSceneTest, TheLayoutFitsInBothLanguages) {
  // The two raw strings join into one JSON array with two backups.
  StorageService::SaveString(
      "cloud_storage_local__backups",
      R"([{"_id":"a","_device":"Desktop","_date":"2026-03-14T21:15:40+01:00"},)"
      R"({"_id":"b","_device":"Old phone","_date":"2026-02-01T08:00:00+01:00"}])");
  for (Language language : {Language::English, Language::Spanish}) {
    SCOPED_TRACE(Morvane::Localizations::ToName(language));
    LocalizationService::SetApplicationLanguage(language);
    // A separate engine is created after the language is set, so the scene is built with that
    // language's texts.
    Engine::HeadlessEngine engine({450, 800}, clock_.Get());
    engine.LoadScene(BackupScene::kName);
    engine.Step(0.2);
    for (const char* path : {"createBackupButton/text", "backup_0/buttons/restoreButton/text",
                             "backup_0/buttons/deleteButton/text", "backup_1/dateText"}) {
      EXPECT_FALSE(engine.Get(path).GetComponent<Engine::Label>()->IsEllipsized()) << path;
    }
    // Pictures are written only when the variable is set; the checks above run either way.
    if (const char* build = std::getenv("TIDEWELL_BUILD_DIR")) {
      const std::filesystem::path folder = std::filesystem::path(build) / "shots" / "backup";
      std::filesystem::create_directories(folder);
      engine.CaptureScreen(
          folder / (std::string(Morvane::Localizations::ToName(language)) + "_450x800.png"));
    }
  }
}

}  // namespace
}  // namespace Application::Core::View::Screens::Backup
