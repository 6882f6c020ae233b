#include "app/infra/Context.h"

#include <algorithm>

#include "app/infra/providers/Lazy.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/startup/AppStartupSteps.h"
#include "app/infra/startup/SplashWarmUp.h"
#include "app/widgets/readaloud/SpeakWhatITouch.h"
#include "core/log/Log.h"
#include "core/reactivex/Observables.h"
#include "libs/navigation/NavigationService.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Node.h"

namespace Application::Core::Infra {

namespace Observables = Morvane::Reactivex::Observables;
using Morvane::Reactivex::Error;
using Morvane::Reactivex::Observable;
using Providers::NavigationProvider;

std::shared_ptr<StartupSteps> Context::Steps() {
  return Providers::Lazy<StartupSteps>([] { return std::make_shared<AppStartupSteps>(); });
}

void Context::BuildScene(Engine::Node& root) { root.AddChild("Context").AddComponent<Context>(); }

void Context::KeepAcrossScenes() { GetNode().SetSurvivesSceneChange(true); }

void Context::OnCreate() {
  std::shared_ptr<StartupSteps> steps = Steps();
  View::Widgets::ReadAloud::SpeakWhatITouch::Install();
  {
    // The start-up records (device id, first-open time, usage, experiment group) are written in
    // one commit instead of one sync each, before the first frame.
    Morvane::Storage::StorageService::Batch records;
    NavigationProvider::Splash();
    steps->InitializeApp(*this);
    steps->InitializeExperiment();
    steps->LoadConfiguration();
  }
  Own(SplashWarmUp::Start());
  Observable<Unit> configuration = WaitForConfiguration(*steps);
  // The second counts from the launch: loading and opening the window are part of the wait.
  Observable<Unit> minimum =
      Observables::Timer(
          std::max(0.0, kMinimumSplashSeconds - Engine::AppLifecycle::SecondsSinceLaunch()))
          .AsUnit();
  Own(Observables::Merge(configuration, minimum)
          .Last()
          .SelectMany([](const Unit&) { return NavigationProvider::SplashHide(); })
          .SelectMany([this, steps](const Unit&) { return StartServices(steps); })
          .Subscribe([this, steps](const Unit&) {
            ChooseFirstScreen(*steps);
            KeepOffTheSplash(steps);
          }));
}

// The configuration's own start-up gives up after five silent seconds. The same limit is kept
// here, and a failure counts as an answer, so a misbehaving service can never keep the person on
// the splash screen.
Observable<Context::Unit> Context::WaitForConfiguration(StartupSteps& steps) {
  return steps.InitializeFirebase()
      .TimeoutCatch(kConfigurationTimeoutSeconds, Unit{})
      .Catch([](const Error& error) {
        Platform::Log::Warning("start-up: the remote configuration failed to start: " +
                               error.message);
        return Observables::ReturnUnit();
      });
}

Observable<Context::Unit> Context::StartServices(const std::shared_ptr<StartupSteps>& steps) {
  Own(steps->HookPushMessaging());
  steps->InitializeFeedback();
  steps->InitializeNotifications();
  // Only the first report counts; a failed start-up opens the first screen all the same.
  return steps->StartAdvertising().Take(1).Catch([](const Error& error) {
    Platform::Log::Warning("start-up: advertising failed to start: " + error.message);
    return Observables::ReturnUnit();
  });
}

void Context::ChooseFirstScreen(StartupSteps& steps) {
  if (!steps.HasUserAge()) {
    NavigationProvider::Welcome();
  } else if (steps.IsPasscodeEnabled()) {
    NavigationProvider::Passcode();
  } else {
    NavigationProvider::Home();
  }
}

// The lock screen opened at start-up sits above the splash entry, so going back from it would
// land on a splash whose start-up never runs again. Opening the first screen again instead keeps
// the lock in front: back from it leaves the person where they were.
void Context::KeepOffTheSplash(const std::shared_ptr<StartupSteps>& steps) {
  Own(Morvane::Navigation::NavigationService::OnNavigate().Subscribe(
      [steps](const Morvane::Navigation::NavigationInfo& info) {
        if (info.GetNavigationTo().GetId() == kSplashId) ChooseFirstScreen(*steps);
      }));
}

}  // namespace Application::Core::Infra
