#pragma once

#include <memory>

#include "app/infra/startup/StartupSteps.h"
#include "core/reactivex/Observable.h"
#include "libs/app/AppRoot.h"
#include "platform/engine/Component.h"

namespace Application::Core::Infra {

// The root of the app, in the first scene the engine loads. When it is created it runs the
// start-up: it shows the splash, starts the services, keeps the splash up for at least a second
// and while the remote configuration starts (at most five seconds), fades the splash out, starts
// the remaining services and then opens the first screen: the welcome screen while no age group
// is stored, else the passcode screen when the lock is on, else home.
//
// It survives every scene change and holds the push-messaging subscriptions for the life of the
// process.
class Context : public Engine::Component, public Morvane::App::AppRoot {
 public:
  static constexpr const char* kSceneName = "ContextScene";
  static constexpr double kMinimumSplashSeconds = 1.0;
  static constexpr double kConfigurationTimeoutSeconds = 5.0;

  // The steps the start-up runs: the registered ones (a test double), else the app's own.
  static std::shared_ptr<StartupSteps> Steps();

  // The layout of the first scene: one node holding Context.
  static void BuildScene(Engine::Node& root);

  void KeepAcrossScenes() override;
  // The engine's frame loop already runs at the app's rate of 30 frames a second.
  void CapFrameRate(int) override {}

 protected:
  void OnCreate() override;

 private:
  using Unit = StartupSteps::Unit;

  static Morvane::Reactivex::Observable<Unit> WaitForConfiguration(StartupSteps& steps);
  Morvane::Reactivex::Observable<Unit> StartServices(const std::shared_ptr<StartupSteps>& steps);
  static void ChooseFirstScreen(StartupSteps& steps);
  void KeepOffTheSplash(const std::shared_ptr<StartupSteps>& steps);

  static constexpr const char* kSplashId = "splash";
};

}  // namespace Application::Core::Infra
