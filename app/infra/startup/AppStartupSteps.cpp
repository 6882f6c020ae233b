#include "app/infra/startup/AppStartupSteps.h"

#include "app/infra/providers/ServiceProvider.h"
#include "app/infra/startup/PushMessagingHooks.h"
#include "libs/app/AppService.h"
#include "libs/reactivex/Observables.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"

namespace Application::Core::Infra {

using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observables::ReturnUnit;

// FIXME: the experiment, configuration, firebase, feedback and notification steps switch to
// their initializers as they arrive; until then they do nothing and report at once.

// The analytics user properties follow every usage record published, this launch's included.
void AppStartupSteps::InitializeApp(Morvane::App::AppRoot& root) {
  Morvane::App::AppService::Initialize(root).Subscribe([](const Morvane::App::Domain::AppInfo& info) {
    Providers::ServiceProvider::AnalyticsService()->SetProperties(info.GetProperties());
  });
}

void AppStartupSteps::InitializeExperiment() {}

void AppStartupSteps::LoadConfiguration() {}

Observable<StartupSteps::Unit> AppStartupSteps::InitializeFirebase() { return ReturnUnit(); }

Morvane::Reactivex::Disposable AppStartupSteps::HookPushMessaging() {
  return PushMessagingHooks::Hook(Providers::ServiceProvider::PushMessaging(), Providers::ServiceProvider::AnalyticsService());
}

void AppStartupSteps::InitializeFeedback() {}

void AppStartupSteps::InitializeNotifications() {}

Observable<StartupSteps::Unit> AppStartupSteps::StartAdvertising() {
  return Providers::ServiceProvider::AdvertisingService()->Initialize();
}

// FIXME: read the profile through UserService once it is in place.
bool AppStartupSteps::HasUserAge() {
  namespace Json = Morvane::Storage::Json;
  return Morvane::Storage::StoredDocument::Read(
      "user", "{}",
      [](const Json::JsonDocument& document) {
        if (!document.Root().IsObject()) return false;
        auto age = document.Root().AsObject().GetString("age");
        return age.has_value() && !age->empty();
      },
      false);
}

bool AppStartupSteps::IsPasscodeEnabled() { return Morvane::Storage::StorageService::GetBool("passcode_enabled", false); }

}  // namespace Application::Core::Infra
