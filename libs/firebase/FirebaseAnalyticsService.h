#pragma once

#include <memory>

#include "libs/firebase/FirebaseCoreService.h"

namespace Morvane::FirebaseW {

// App analytics: once the core is ready it switches collection on (off in a development run),
// records the first start on this side ("firebase_first_open_app_time" and the user property
// "first_open_app_time") and lets the queued analytics calls go. Its readiness is the core's.
class FirebaseAnalyticsService {
 public:
  FirebaseAnalyticsService(std::shared_ptr<FirebaseCoreService> core,
                           std::shared_ptr<Platform::AppAnalyticsTransport> transport,
                           bool development);

  Reactivex::Observable<bool> Initialize();

 private:
  void OnCoreReady();

  std::shared_ptr<FirebaseCoreService> core_;
  std::shared_ptr<Platform::AppAnalyticsTransport> transport_;
  bool development_;
  ModuleReadiness readiness_;
};

}  // namespace Morvane::FirebaseW
