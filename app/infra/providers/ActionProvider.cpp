/*
 * Wires the app's actions to the repositories, services, settings and navigation functions they
 * need. Each getter goes through Lazy, directly or by way of a small template for actions that
 * take the same arguments. The factories capture nothing and look up their dependencies in their
 * own bodies, so a repository, service or setting is asked for when a factory runs, not when the
 * provider is loaded. Some actions reach others through this same class, which makes the getters
 * the one place where those links are made.
 */
#include "app/infra/providers/ActionProvider.h"

#include "Version.h"
#include "app/domain/periodic/PeriodicRate.h"
#include "app/infra/providers/Lazy.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "core/reactivex/MainThread.h"
#include "libs/utils/PlatformUtils.h"
#include "platform/downloads/CurlAudioDownloader.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "platform/settings/Settings.h"

namespace Application::Core::Infra::Providers {

// FIXME: hand over the Android bridge's moveTaskToBack(true) once the app is built for Android;
// the desktop never asks, so nothing is moved here.
std::shared_ptr<Actions::ExitApp> ActionProvider::ExitApp() {
  return Lazy<Actions::ExitApp>([] {
    return std::make_shared<Actions::ExitApp>(Morvane::Utils::PlatformUtils::IsAndroid(),
                                              Actions::ExitApp::MoveToBackground());
  });
}

namespace {

// The check-in actions all work on the one track store.
template <typename Action>
std::shared_ptr<Action> TrackAction() {
  // Action must be constructible from the track repository alone. One that needs more, such as
  // AddLearning, has its own factory further down.
  return Lazy<Action>(
      [] { return std::make_shared<Action>(RepositoryProvider::DailyTracksRepository()); });
}

// The share actions log through analytics and share through the share service.
template <typename Action>
std::shared_ptr<Action> ShareAction() {
  // The argument order is fixed here, share service first and analytics second, so an action fits
  // this helper only if its constructor takes exactly these two in this order.
  return Lazy<Action>([] {
    return std::make_shared<Action>(ServiceProvider::ShareService(),
                                    ServiceProvider::AnalyticsService());
  });
}

}  // namespace

std::shared_ptr<Actions::GetDailyTrack> ActionProvider::GetDailyTrack() {
  // The type argument selects everything: this call becomes Lazy<Actions::GetDailyTrack> with a
  // factory that passes in DailyTracksRepository(). The other check-in getters differ only in that
  // type. The Actions:: prefix is needed because inside this class the bare name means the getter
  // itself.
  return TrackAction<Actions::GetDailyTrack>();
}

std::shared_ptr<Actions::SaveDailyTrack> ActionProvider::SaveDailyTrack() {
  return TrackAction<Actions::SaveDailyTrack>();
}

std::shared_ptr<Actions::GetLastTracks> ActionProvider::GetLastTracks() {
  return TrackAction<Actions::GetLastTracks>();
}

std::shared_ptr<Actions::GetMonthTracks> ActionProvider::GetMonthTracks() {
  return TrackAction<Actions::GetMonthTracks>();
}

std::shared_ptr<Actions::GetHarmTime> ActionProvider::GetHarmTime() {
  return TrackAction<Actions::GetHarmTime>();
}

std::shared_ptr<Actions::SetCounter> ActionProvider::SetCounter() {
  return TrackAction<Actions::SetCounter>();
}

std::shared_ptr<Actions::ResetCounter> ActionProvider::ResetCounter() {
  return TrackAction<Actions::ResetCounter>();
}

std::shared_ptr<Actions::Pledge> ActionProvider::Pledge() { return TrackAction<Actions::Pledge>(); }

std::shared_ptr<Actions::HasPledged> ActionProvider::HasPledged() {
  return TrackAction<Actions::HasPledged>();
}

std::shared_ptr<Actions::Feedback::ShareApp> ActionProvider::ShareApp() {
  // Doesn't use ShareAction because the constructor takes a third argument, the share link, read
  // from the current settings when the factory runs.
  return Lazy<Actions::Feedback::ShareApp>([] {
    return std::make_shared<Actions::Feedback::ShareApp>(ServiceProvider::ShareService(),
                                                         ServiceProvider::AnalyticsService(),
                                                         Platform::Settings::Current().shareLink);
  });
}

std::shared_ptr<Actions::Feedback::ShareContent> ActionProvider::ShareContent() {
  return ShareAction<Actions::Feedback::ShareContent>();
}

std::shared_ptr<Actions::Feedback::ShareJournal> ActionProvider::ShareJournal() {
  return ShareAction<Actions::Feedback::ShareJournal>();
}

std::shared_ptr<Actions::Feedback::ShareCard> ActionProvider::ShareCard() {
  return ShareAction<Actions::Feedback::ShareCard>();
}

std::shared_ptr<Actions::RandomActivity> ActionProvider::RandomActivity() {
  return Lazy<Actions::RandomActivity>([] {
    // Navigation is handed in as a function, so the action can open an activity by its id without
    // depending on NavigationProvider. The id is a string_view and is passed on within the same
    // call, while the caller's text still exists.
    return std::make_shared<Actions::RandomActivity>(
        [](std::string_view id) { NavigationProvider::Activity(id); });
  });
}

namespace {

// The trusted-contact actions all work on the one contacts store.
template <typename Action>
std::shared_ptr<Action> ContactAction() {
  // The counterpart of TrackAction for the contacts repository; it suits actions whose constructor
  // takes that repository and nothing else.
  return Lazy<Action>(
      [] { return std::make_shared<Action>(RepositoryProvider::ContactsRepository()); });
}

}  // namespace

std::shared_ptr<Actions::GetContacts> ActionProvider::GetContacts() {
  return ContactAction<Actions::GetContacts>();
}

std::shared_ptr<Actions::AddContact> ActionProvider::AddContact() {
  return ContactAction<Actions::AddContact>();
}

std::shared_ptr<Actions::DeleteContact> ActionProvider::DeleteContact() {
  return ContactAction<Actions::DeleteContact>();
}

std::shared_ptr<Actions::MakeCall> ActionProvider::MakeCall() {
  // Needs no repository or service, so the factory constructs it without arguments.
  return Lazy<Actions::MakeCall>([] { return std::make_shared<Actions::MakeCall>(); });
}

std::shared_ptr<Actions::Passcode::Login> ActionProvider::Login() {
  return Lazy<Actions::Passcode::Login>([] {
    // Login and RecoveryPassword both ask RepositoryProvider for the passcode repository, so a
    // change to how that repository is provided affects signing in and recovery together.
    return std::make_shared<Actions::Passcode::Login>(RepositoryProvider::PasscodeRepository(),
                                                      ServiceProvider::AnalyticsService());
  });
}

std::shared_ptr<Actions::Passcode::Biometrics> ActionProvider::Biometrics() {
  return Lazy<Actions::Passcode::Biometrics>([] {
    // Takes the biometric prompt where Login takes the passcode repository; this action is given
    // no access to the stored passcode.
    return std::make_shared<Actions::Passcode::Biometrics>(ServiceProvider::BiometricPrompt(),
                                                           ServiceProvider::AnalyticsService());
  });
}

// The recovery mail comes from the support address, under the app's name.
std::shared_ptr<Actions::Passcode::RecoveryPassword> ActionProvider::RecoveryPassword() {
  return Lazy<Actions::Passcode::RecoveryPassword>([] {
    const Platform::Settings& settings = Platform::Settings::Current();
    // A separate sender address wins when it is set; otherwise the support address is used. The
    // result is a copy, so `from` doesn't depend on the settings reference above.
    const std::string from = settings.mailFrom.empty() ? settings.supportEmail : settings.mailFrom;
    return std::make_shared<Actions::Passcode::RecoveryPassword>(
        RepositoryProvider::PasscodeRepository(), ServiceProvider::AnalyticsService(),
        ServiceProvider::MailSender(),
        Actions::Passcode::RecoveryPassword::From{from, Tidewell::kProductName});
  });
}

// After a creation or a deletion the backup screen opens again, which reads the list anew.
std::shared_ptr<Actions::Backup::CreateBackup> ActionProvider::CreateBackup() {
  return Lazy<Actions::Backup::CreateBackup>(
      [] { return std::make_shared<Actions::Backup::CreateBackup>(&NavigationProvider::Backup); });
}

std::shared_ptr<Actions::Backup::RestoreBackup> ActionProvider::RestoreBackup() {
  // Called without a factory, unlike most getters here, because there are no dependencies to pass
  // in; GetBackups below does the same.
  return Lazy<Actions::Backup::RestoreBackup>();
}

std::shared_ptr<Actions::Backup::DeleteBackup> ActionProvider::DeleteBackup() {
  // Takes the same screen opener as CreateBackup, so a change to how the backup screen is opened
  // has to suit both actions.
  return Lazy<Actions::Backup::DeleteBackup>(
      [] { return std::make_shared<Actions::Backup::DeleteBackup>(&NavigationProvider::Backup); });
}

std::shared_ptr<Actions::Backup::GetBackups> ActionProvider::GetBackups() {
  return Lazy<Actions::Backup::GetBackups>();
}

std::shared_ptr<Actions::Privacy::ExportData> ActionProvider::ExportData() {
  return Lazy<Actions::Privacy::ExportData>([] {
    // Both folders are worked out when the factory runs: the documents folder comes from the
    // action's own static function, the data folder from ServiceProvider.
    return std::make_shared<Actions::Privacy::ExportData>(
        Actions::Privacy::ExportData::DocumentsFolder(), ServiceProvider::GetDataFolder());
  });
}

std::shared_ptr<Actions::Privacy::DeleteAllData> ActionProvider::DeleteAllData() {
  return Lazy<Actions::Privacy::DeleteAllData>([] {
    // The action receives the data folder and a function that opens a preferences store in a
    // folder it is given. The store is therefore not opened here but when the action calls the
    // function, and the action sees only the PreferencesStore interface, not SQLite.
    return std::make_shared<Actions::Privacy::DeleteAllData>(
        ServiceProvider::GetDataFolder(), [](const std::filesystem::path& folder) {
          // The explicit conversion makes the lambda return a pointer to the base interface;
          // without it the return type would be whatever Open returns.
          return std::shared_ptr<Platform::PreferencesStore>(
              Platform::SqlitePreferencesStore::Open(folder));
        });
  });
}

std::shared_ptr<Actions::ShowPrivacy> ActionProvider::ShowPrivacy() {
  // Receives the web site setting, as ShowTerms does, and not a finished page address; one setting
  // serves both pages.
  return Lazy<Actions::ShowPrivacy>(
      [] { return std::make_shared<Actions::ShowPrivacy>(Platform::Settings::Current().webSite); });
}

std::shared_ptr<Actions::ShowTerms> ActionProvider::ShowTerms() {
  return Lazy<Actions::ShowTerms>(
      [] { return std::make_shared<Actions::ShowTerms>(Platform::Settings::Current().webSite); });
}

std::shared_ptr<Actions::GetOwnLearnings> ActionProvider::GetOwnLearnings() {
  return Lazy<Actions::GetOwnLearnings>([] {
    // GetOwnLearnings, HasLearn and AddLearning all ask for the same repository getter, which is
    // how a learning that was added can be found by the two that read.
    return std::make_shared<Actions::GetOwnLearnings>(RepositoryProvider::OwnLearningRepository());
  });
}

std::shared_ptr<Actions::HasLearn> ActionProvider::HasLearn() {
  return Lazy<Actions::HasLearn>([] {
    return std::make_shared<Actions::HasLearn>(RepositoryProvider::OwnLearningRepository());
  });
}

std::shared_ptr<Actions::AddLearning> ActionProvider::AddLearning() {
  return Lazy<Actions::AddLearning>([] {
    // The only learning action that also gets the track repository, so adding a learning can touch
    // the daily tracks too. Keep this order: learnings first, tracks second.
    return std::make_shared<Actions::AddLearning>(RepositoryProvider::OwnLearningRepository(),
                                                  RepositoryProvider::DailyTracksRepository());
  });
}

std::shared_ptr<Actions::LoadAudio> ActionProvider::LoadAudio() {
  return Lazy<Actions::LoadAudio>([] {
    // The downloader is given a way to post work to the main thread, the same arrangement as the
    // HTTP worker in DesktopServices, so what it reports back runs there and not on a download
    // thread.
    return std::make_shared<Actions::LoadAudio>(std::make_shared<Platform::CurlAudioDownloader>(
        [](std::function<void()> work) { Morvane::Reactivex::MainThread::Post(std::move(work)); }));
  });
}

}  // namespace Application::Core::Infra::Providers

namespace Application::Core::Infra::Providers {

std::shared_ptr<Actions::SendPokeNotifications> ActionProvider::SendPokeNotifications() {
  return Lazy<Actions::SendPokeNotifications>(
      [] { return std::make_shared<Actions::SendPokeNotifications>(GetDailyTrack()); });
}

std::shared_ptr<Actions::SendEmail> ActionProvider::SendEmail() {
  return Lazy<Actions::SendEmail>(
      [] { return std::make_shared<Actions::SendEmail>(ServiceProvider::FeedbackService()); });
}

std::shared_ptr<Actions::ReviewApp> ActionProvider::ReviewApp() {
  return Lazy<Actions::ReviewApp>([] {
    return std::make_shared<Actions::ReviewApp>(ServiceProvider::FeedbackService(),
                                                ServiceProvider::AnalyticsService());
  });
}

std::shared_ptr<Actions::RateApp> ActionProvider::RateApp() {
  return Lazy<Actions::RateApp>(
      [] { return std::make_shared<Actions::RateApp>(ServiceProvider::FeedbackService()); });
}

std::shared_ptr<Actions::ShowPeriodic> ActionProvider::ShowPeriodic() {
  return Lazy<Actions::ShowPeriodic>([] {
    // The prompts are collected as PeriodicAction pointers, so a further periodic prompt only
    // needs another entry in this list.
    std::vector<std::shared_ptr<Domain::Periodic::PeriodicAction>> prompts{
        std::make_shared<Domain::Periodic::PeriodicRate>(
            [](int score) { return ActionProvider::RateApp()->Execute(score); })};
    return std::make_shared<Actions::ShowPeriodic>(std::move(prompts));
  });
}

}  // namespace Application::Core::Infra::Providers
