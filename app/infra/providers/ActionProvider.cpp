#include "app/infra/providers/ActionProvider.h"

#include "app/infra/providers/Lazy.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "libs/utils/PlatformUtils.h"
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
  return Lazy<Action>([] { return std::make_shared<Action>(RepositoryProvider::DailyTracksRepository()); });
}

// The share actions log through analytics and share through the share service.
template <typename Action>
std::shared_ptr<Action> ShareAction() {
  return Lazy<Action>(
      [] { return std::make_shared<Action>(ServiceProvider::ShareService(), ServiceProvider::AnalyticsService()); });
}

}  // namespace

std::shared_ptr<Actions::GetDailyTrack> ActionProvider::GetDailyTrack() { return TrackAction<Actions::GetDailyTrack>(); }

std::shared_ptr<Actions::SaveDailyTrack> ActionProvider::SaveDailyTrack() { return TrackAction<Actions::SaveDailyTrack>(); }

std::shared_ptr<Actions::GetLastTracks> ActionProvider::GetLastTracks() { return TrackAction<Actions::GetLastTracks>(); }

std::shared_ptr<Actions::GetMonthTracks> ActionProvider::GetMonthTracks() { return TrackAction<Actions::GetMonthTracks>(); }

std::shared_ptr<Actions::GetHarmTime> ActionProvider::GetHarmTime() { return TrackAction<Actions::GetHarmTime>(); }

std::shared_ptr<Actions::SetCounter> ActionProvider::SetCounter() { return TrackAction<Actions::SetCounter>(); }

std::shared_ptr<Actions::ResetCounter> ActionProvider::ResetCounter() { return TrackAction<Actions::ResetCounter>(); }

std::shared_ptr<Actions::Pledge> ActionProvider::Pledge() { return TrackAction<Actions::Pledge>(); }

std::shared_ptr<Actions::HasPledged> ActionProvider::HasPledged() { return TrackAction<Actions::HasPledged>(); }

std::shared_ptr<Actions::Feedback::ShareApp> ActionProvider::ShareApp() {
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
    return std::make_shared<Actions::RandomActivity>(
        [](std::string_view id) { NavigationProvider::Activity(id); });
  });
}

}  // namespace Application::Core::Infra::Providers
