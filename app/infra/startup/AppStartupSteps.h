#pragma once

#include "app/infra/startup/StartupSteps.h"

namespace Application::Core::Infra {

// The steps as the app runs them on the desktop.
class AppStartupSteps : public StartupSteps {
 public:
  void InitializeApp(Morvane::App::AppRoot& root) override;
  void InitializeExperiment() override;
  void LoadConfiguration() override;
  Morvane::Reactivex::Observable<Unit> InitializeFirebase() override;
  Morvane::Reactivex::Disposable HookPushMessaging() override;
  void InitializeFeedback() override;
  void InitializeNotifications() override;
  Morvane::Reactivex::Observable<Unit> StartAdvertising() override;
  bool HasUserAge() override;
  bool IsPasscodeEnabled() override;
};

}  // namespace Application::Core::Infra
