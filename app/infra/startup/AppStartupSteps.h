#pragma once

#include <memory>

#include "app/infra/initializers/InitializeFirebase.h"
#include "app/infra/startup/StartupSteps.h"

namespace Application::Core::Infra {

// The steps as the app runs them: the initializers over the services of ServiceProvider.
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

 private:
  // Holds the link and fetch hooks for the life of the process.
  std::unique_ptr<Initializers::InitializeFirebase> firebase_;
};

}  // namespace Application::Core::Infra
