#include "app/infra/Boot.h"

#include "app/infra/Context.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/home/HomeScene.h"
#include "app/screens/journal/JournalScene.h"
#include "app/screens/journal/JournalShareScene.h"
#include "app/screens/languages/LanguagesScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/privacy/DeleteDataScene.h"
#include "app/screens/splash/SplashScene.h"
#include "app/screens/statistics/StatisticsScene.h"
#include "app/screens/backup/BackupScene.h"
#include "app/screens/counter/CounterScene.h"
#include "app/screens/passcode/PasscodeScene.h"
#include "app/screens/passcode/PasscodeSettingsScene.h"
#include "app/screens/pledge/PledgeScene.h"
#include "app/screens/tags/TagsScene.h"
#include "app/screens/track/TrackScene.h"
#include "app/screens/welcome/WelcomeScene.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/preferences/DataFolder.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsLoader.h"

namespace Application::Core::Infra {

void Boot::LoadSettings() {
  Platform::Settings::Use(
      Platform::SettingsLoader::Load(Platform::SettingsLoader::Sources::FromProcess()));
}

void Boot::OpenStorage(const std::optional<std::string>& dataDirArgument) {
  std::filesystem::path folder = Platform::DataFolder::Resolve(dataDirArgument);
  Morvane::Storage::StorageService::Use(Platform::SqlitePreferencesStore::Open(folder));
  Providers::ServiceProvider::UseDataFolder(folder);
  // Backups stay in the device's store unless the settings name a folder for them.
  if (const std::string& backups = Platform::Settings::Current().backupFolder; !backups.empty()) {
    Morvane::Cloud::CloudBackupService::Use(
        std::make_shared<Morvane::Cloud::CloudStorageService>(std::make_shared<Morvane::Cloud::FolderCloudStringStore>(backups),
                                                              std::make_shared<Morvane::Cloud::LocalCloudSignIn>()),
        nullptr);
  }
}

void Boot::RegisterScenes() {
  Engine::SceneRegistry::Register(Context::kSceneName, &Context::BuildScene);
  View::Screens::Splash::SplashScene::Register();
  View::Screens::Welcome::WelcomeScene::Register();
  View::Screens::Languages::LanguagesScene::Register();
  View::Screens::Home::HomeScene::Register();
  View::Screens::Tags::TagsScene::Register();
  View::Screens::Track::TrackScene::Register();
  View::Screens::Counter::CounterScene::Register();
  View::Screens::Pledge::PledgeScene::Register();
  View::Screens::Journal::JournalScene::Register();
  View::Screens::Journal::JournalShareScene::Register();
  View::Screens::Statistics::StatisticsScene::Register();
  View::Screens::Passcode::PasscodeScene::Register();
  View::Screens::Passcode::PasscodeSettingsScene::Register();
  View::Screens::Backup::BackupScene::Register();
  View::Screens::Privacy::DeleteDataScene::Register();
  // Screens register their own scenes above this line; the rest are stand-ins.
  View::Screens::Placeholders::PlaceholderScene::SetDecoration(
      &View::Widgets::Dock::WidgetDockLayout::AddToPlaceholder);
  View::Screens::Placeholders::PlaceholderScene::RegisterMissing();
}

std::string Boot::FirstScene() { return Context::kSceneName; }

}  // namespace Application::Core::Infra
