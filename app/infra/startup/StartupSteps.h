#pragma once

#include "core/reactivex/Disposable.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"

namespace Morvane::App {
class AppRoot;
}

namespace Application::Core::Infra {

// The services that the start-up sequence starts, one call per step. Context keeps the order and
// the timing of the sequence; the steps themselves sit behind this seam so tests can replace the
// outside services (a remote configuration that never answers, a push service that delivers a
// message) and run the whole sequence in virtual time.
class StartupSteps {
 public:
  using Unit = Morvane::Reactivex::Unit;

  virtual ~StartupSteps() = default;

  // The usage record and the process-wide settings; keeps `root` across scene changes.
  virtual void InitializeApp(Morvane::App::AppRoot& root) = 0;
  virtual void InitializeExperiment() = 0;
  virtual void LoadConfiguration() = 0;
  // Starts analytics and the remote configuration; reports once the configuration started.
  virtual Morvane::Reactivex::Observable<Unit> InitializeFirebase() = 0;
  // Starts listening to push tokens and messages for the life of the process.
  virtual Morvane::Reactivex::Disposable HookPushMessaging() = 0;
  virtual void InitializeFeedback() = 0;
  virtual void InitializeNotifications() = 0;
  // Starts the advertising subsystem; reports once its start-up (and any consent question) is
  // done or refused.
  virtual Morvane::Reactivex::Observable<Unit> StartAdvertising() = 0;

  // What the first screen depends on.
  virtual bool HasUserAge() = 0;
  virtual bool IsPasscodeEnabled() = 0;
};

}  // namespace Application::Core::Infra
