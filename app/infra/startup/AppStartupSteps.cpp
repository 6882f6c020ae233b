/*
 * Connects each start-up step to the shared objects that the providers hand out. Most steps build
 * a short-lived initializer, run it and drop it; the Firebase one is kept in a member. Steps that
 * finish later return an observable, the push hook returns a handle that undoes it, and the last
 * two methods answer questions from stored data.
 */
#include "app/infra/startup/AppStartupSteps.h"

#include <optional>

#include "app/infra/ReminderWatch.h"
#include "app/infra/initializers/HookPushMessaging.h"
#include "app/infra/initializers/InitializeApp.h"
#include "app/infra/initializers/InitializeExperiment.h"
#include "app/infra/initializers/InitializeFeedback.h"
#include "app/infra/initializers/InitializeNotifications.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "libs/storage/StorageService.h"
#include "platform/settings/Settings.h"

namespace Application::Core::Infra {

using Morvane::Reactivex::Observable;
using Providers::ActionProvider;
using Providers::RepositoryProvider;
using Providers::ServiceProvider;

// The usage record's subscription lasts for the process: every record it publishes updates the
// analytics user properties.
void AppStartupSteps::InitializeApp(Morvane::App::AppRoot& root) {
  Initializers::InitializeApp(ServiceProvider::AnalyticsService()).Execute(root);
}

// The initializer is a temporary that is gone when this call returns; it gets the analytics,
// experiment and configuration services, in that order.
void AppStartupSteps::InitializeExperiment() {
  Initializers::InitializeExperiment(ServiceProvider::AnalyticsService(),
                                     ServiceProvider::ExperimentService(),
                                     ServiceProvider::ConfigurationService())
      .Execute();
}

// The answer does not matter here: whoever reads a remote setting later gets the loaded value or
// its own default.
void AppStartupSteps::LoadConfiguration() {
  // Nothing is returned to the caller, so the start-up sequence can't wait for this load or learn
  // its result from this step.
  ServiceProvider::ConfigurationService()->Load("", "").Subscribe();
}

// A second call would replace the initializer held from the first one, and with it the hooks that
// object owns, so this belongs once in a start-up.
Observable<StartupSteps::Unit> AppStartupSteps::InitializeFirebase() {
  Initializers::InitializeFirebase::Services services{
      ServiceProvider::FirebaseCoreService(), ServiceProvider::FirebaseAnalyticsService(),
      ServiceProvider::FirebaseDynamicLinkService(), ServiceProvider::FirebaseReferralService(),
      ServiceProvider::FirebaseConfigurationService()};
  // Stored in the member before Execute runs, so the object is still there after this method
  // returns, while the returned observable may not have reported yet.
  firebase_ = std::make_unique<Initializers::InitializeFirebase>(
      services, ServiceProvider::AnalyticsService());
  return firebase_->Execute();
}

// The lambda shares ownership of the push service, so disposing the handle clears the handlers on
// the very instance that was hooked here. Both handlers are replaced by empty ones together.
Morvane::Reactivex::Disposable AppStartupSteps::HookPushMessaging() {
  std::shared_ptr<Platform::PushMessaging> push = ServiceProvider::PushMessaging();
  Initializers::HookPushMessaging(ServiceProvider::AnalyticsService()).Execute(*push);
  return Morvane::Reactivex::Disposable::Create([push] { push->SetHandlers({}, {}); });
}

void AppStartupSteps::InitializeFeedback() {
  std::shared_ptr<Morvane::Feedback::FeedbackService> feedback = ServiceProvider::FeedbackService();
  // The initializer decides from the current settings what to pass on; this callback only forwards
  // the mail address and app id, and holds its own reference to the feedback service.
  Initializers::InitializeFeedback(Platform::Settings::Current(), [feedback](
                                                                      const std::string& email,
                                                                      const std::string& appId) {
    feedback->Initialize(email, appId);
  }).Execute();
}

void AppStartupSteps::InitializeNotifications() {
  // The action is fetched from its provider when the callback runs, not when the step is set up.
  Initializers::InitializeNotifications(ServiceProvider::AnalyticsService(), [] {
    ActionProvider::SendPokeNotifications()->Execute();
  }).Execute();
  // Only now: whatever was due in the old schedule has just been replaced.
  ReminderWatch::Start();
}

Observable<StartupSteps::Unit> AppStartupSteps::StartAdvertising() {
  return ServiceProvider::AdvertisingService()->Initialize();
}

// An age that is present but empty counts as missing, the same as no age at all. Both checks read
// one local copy of the user, so they can't see two different records.
bool AppStartupSteps::HasUserAge() {
  const Domain::User::User user = RepositoryProvider::UserRepository()->Get();
  return user.GetAge().has_value() && !user.GetAge()->empty();
}

bool AppStartupSteps::IsPasscodeEnabled() {
  return RepositoryProvider::PasscodeRepository()->IsPasscodeEnabled();
}

}  // namespace Application::Core::Infra
