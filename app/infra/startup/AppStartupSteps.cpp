#include "app/infra/startup/AppStartupSteps.h"

#include "libs/reactivex/Observables.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "platform/engine/Node.h"

namespace Application::Core::Infra {

using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observables::ReturnUnit;

// FIXME: each step below switches to its initializer (InitializeApp, InitializeExperiment, the
// configuration load, InitializeFirebase, InitializeFeedback, InitializeNotifications) and to the
// push and advertising services as they arrive. Until then the desktop has none of those
// services, so their steps report at once.

void AppStartupSteps::InitializeApp(Engine::Node& root) { root.SetSurvivesSceneChange(true); }

void AppStartupSteps::InitializeExperiment() {}

void AppStartupSteps::LoadConfiguration() {}

Observable<StartupSteps::Unit> AppStartupSteps::InitializeFirebase() { return ReturnUnit(); }

Morvane::Reactivex::Disposable AppStartupSteps::HookPushMessaging() { return {}; }

void AppStartupSteps::InitializeFeedback() {}

void AppStartupSteps::InitializeNotifications() {}

Observable<StartupSteps::Unit> AppStartupSteps::StartAdvertising() { return ReturnUnit(); }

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
