/*
 * Holds the start-up steps that set up the process-wide services: settings, storage, text scale,
 * scenes and address book. LoadSettings has to run before OpenStorage, which looks up the backup
 * folder in the current settings. OpenStorage and UseAddressBook each resolve the data folder for
 * themselves, so they need the same argument to end up in the same place. TakeContactFiles
 * separates the contact files from the command line in the form UseAddressBook accepts, and
 * FirstScene names a scene that RegisterScenes has registered.
 */
#include "app/infra/Boot.h"

#include "app/domain/content/LinksRepository.h"
#include "app/domain/accessibility/TextSize.h"
#include "app/infra/Context.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/activities/ActivitiesScene.h"
#include "app/screens/activities/breath/BreathScene.h"
#include "app/screens/activities/bubbles/BubblesScene.h"
#include "app/screens/activities/common/ActivityPlaceholders.h"
#include "app/screens/activities/draw/DrawScene.h"
#include "app/screens/activities/fidget/FidgetScene.h"
#include "app/screens/activities/focus/FocusScene.h"
#include "app/screens/activities/kalimba/KalimbaScene.h"
#include "app/screens/activities/memory/MemoryScene.h"
#include "app/screens/activities/mimic/MimicScene.h"
#include "app/screens/activities/padme/PadmeScene.h"
#include "app/screens/activities/puzzle/PuzzleScene.h"
#include "app/screens/activities/rain/RainScene.h"
#include "app/screens/activities/tibetan/TibetanScene.h"
#include "app/screens/activities/write/WriteScene.h"
#include "app/screens/backup/BackupScene.h"
#include "app/screens/call/CallScene.h"
#include "app/screens/card/CardScene.h"
#include "app/screens/contacts/ContactsScene.h"
#include "app/screens/counter/CounterScene.h"
#include "app/screens/help/HelpScene.h"
#include "app/screens/home/HomeScene.h"
#include "app/screens/hopebox/HopeBoxScene.h"
#include "app/screens/journal/JournalScene.h"
#include "app/screens/journal/JournalShareScene.h"
#include "app/screens/languages/LanguagesScene.h"
#include "app/screens/learnings/ContentScenes.h"
#include "app/screens/passcode/PasscodeScene.h"
#include "app/screens/passcode/PasscodeSettingsScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/pledge/PledgeScene.h"
#include "app/screens/privacy/DeleteDataScene.h"
#include "app/screens/safetyplan/SafetyPlanScene.h"
#include "app/screens/settings/SettingsScene.h"
#include "app/screens/splash/SplashScene.h"
#include "app/screens/statistics/StatisticsScene.h"
#include "app/screens/tags/TagsScene.h"
#include "app/screens/track/TrackScene.h"
#include "app/screens/welcome/WelcomeScene.h"
#include "app/widgets/dock/WidgetDockLayout.h"
#include "libs/cloud/CloudBackupService.h"
#include "libs/storage/StorageService.h"
#include "platform/addressbook/EditorAddressBookProxy.h"
#include "platform/addressbook/ProxyFactory.h"
#include "platform/addressbook/VCardAddressBookProxy.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/TextSystem.h"
#include "platform/preferences/DataFolder.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "platform/settings/DevelopmentMode.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsLoader.h"

namespace Application::Core::Infra {

void Boot::LoadSettings() {
  // The settings must be in use before the next statement, which reads the narration addresses
  // from Settings::Current.
  Platform::Settings::Use(
      Platform::SettingsLoader::Load(Platform::SettingsLoader::Sources::FromProcess()));
  // A configured list of narration addresses replaces the built-in files.
  Domain::Content::LinksRepository::Configure(Domain::Content::LinksRepository::ParseSetting(
      Platform::Settings::Current().storyAudioBaseUrl));
}

// The preferences store and ServiceProvider receive the same resolved folder, so what they keep
// stays together.
void Boot::OpenStorage(const std::optional<std::string>& dataDirArgument) {
  std::filesystem::path folder = Platform::DataFolder::Resolve(dataDirArgument);
  Morvane::Storage::StorageService::Use(Platform::SqlitePreferencesStore::Open(folder));
  Providers::ServiceProvider::UseDataFolder(folder);
  // Backups stay in the device's store unless the settings name a folder for them.
  if (const std::string& backups = Platform::Settings::Current().backupFolder; !backups.empty()) {
    // Reached only with a non-empty backupFolder; otherwise Use is not called and the backup
    // service keeps the setup it had. With a folder named, the string store works on that folder
    // and sign-in is the local one.
    Morvane::Cloud::CloudBackupService::Use(
        std::make_shared<Morvane::Cloud::CloudStorageService>(
            std::make_shared<Morvane::Cloud::FolderCloudStringStore>(backups),
            std::make_shared<Morvane::Cloud::LocalCloudSignIn>()),
        nullptr);
  }
}

// A given value is used as it stands and nothing is saved here, so it lasts for this run: 1.5 sets
// the scale to 1.5, and neither TextSize nor the desktop scale is asked. Without a value,
// TextSize::Current decides with the desktop scale as its input.
void Boot::ApplyTextSize(std::optional<float> runOnly) {
  using Domain::Accessibility::TextSize;
  Engine::TextSystem::SetScale(runOnly ? *runOnly
                                       : TextSize::Current(Engine::TextSystem::DesktopScale()));
}

void Boot::RegisterScenes() {
  // FirstScene returns this same name, so the app's first scene depends on this registration.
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
  View::Screens::Activities::ActivitiesScene::Register();
  View::Screens::Activities::Breath::BreathScene::Register();
  View::Screens::Activities::Memory::MemoryScene::Register();
  View::Screens::Activities::Mimic::MimicScene::Register();
  View::Screens::Activities::Puzzle::PuzzleScene::Register();
  View::Screens::Activities::Draw::DrawScene::Register();
  View::Screens::Activities::Fidget::FidgetScene::Register();
  View::Screens::Activities::Bubbles::BubblesScene::Register();
  View::Screens::Activities::Rain::RainScene::Register();
  View::Screens::Activities::Kalimba::KalimbaScene::Register();
  View::Screens::Activities::Tibetan::TibetanScene::Register();
  View::Screens::Activities::Padme::PadmeScene::Register();
  View::Screens::Activities::Write::WriteScene::Register();
  View::Screens::Activities::Focus::FocusScene::Register();
  // Activity screens that are not built yet stand in the shared activity frame.
  View::Screens::Activities::ActivityPlaceholders::RegisterMissing();
  View::Screens::Help::HelpScene::Register();
  View::Screens::Call::CallScene::Register();
  View::Screens::Card::CardScene::Register();
  View::Screens::Contacts::ContactsScene::Register();
  View::Screens::Passcode::PasscodeScene::Register();
  View::Screens::Passcode::PasscodeSettingsScene::Register();
  View::Screens::Backup::BackupScene::Register();
  View::Screens::Privacy::DeleteDataScene::Register();
  View::Screens::Settings::SettingsScene::Register();
  View::Screens::Learnings::ContentScenes::Register();
  View::Screens::SafetyPlan::SafetyPlanScene::Register();
  View::Screens::HopeBox::HopeBoxScene::Register();
  // Screens register their own scenes above this line; the rest are stand-ins.
  View::Screens::Placeholders::PlaceholderScene::SetDecoration(
      &View::Widgets::Dock::WidgetDockLayout::AddToPlaceholder);
  View::Screens::Placeholders::PlaceholderScene::RegisterMissing();
}

// Chooses where contacts come from. The development-mode choice is made first and returns early,
// so the data folder is then not resolved, the files are ignored and no source hint is set.
void Boot::UseAddressBook(const std::optional<std::string>& dataDirArgument,
                          const std::vector<std::string>& files) {
  if (Platform::DevelopmentMode::IsOn()) {
    AddressBook::Proxy::ProxyFactory::Use(
        std::make_shared<AddressBook::Proxy::EditorAddressBookProxy>());
    return;
  }
  // Contacts have their own subfolder: if Resolve answers /data/app, the proxy gets
  // /data/app/contacts.
  const std::filesystem::path folder = Platform::DataFolder::Resolve(dataDirArgument) / "contacts";
  // The files named on the command line are passed as paths beside the folder; their order is kept
  // and nothing here checks that they exist.
  AddressBook::Proxy::ProxyFactory::Use(std::make_shared<AddressBook::Proxy::VCardAddressBookProxy>(
      folder, std::vector<std::filesystem::path>(files.begin(), files.end())));
  // The hint is the same folder the proxy was given, so the two have to change together.
  AddressBook::Proxy::ProxyFactory::SetSourceHint(folder.string());
}

std::vector<std::string> Boot::TakeContactFiles(const std::vector<std::string>& arguments,
                                                std::vector<std::string>& files) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // The bound check keeps a final "--contacts" with no value from reading past the end; it is
    // passed on with the other arguments instead.
    if (arguments[i] == "--contacts" && i + 1 < arguments.size()) {
      // The increment steps over the value so that the loop does not see it again. Whatever
      // follows the flag is taken as a file name, even text that looks like another option.
      files.push_back(arguments[++i]);
    } else {
      rest.push_back(arguments[i]);
    }
  }
  return rest;
}

// Must stay the name under which RegisterScenes registers Context::BuildScene.
std::string Boot::FirstScene() { return Context::kSceneName; }

}  // namespace Application::Core::Infra
