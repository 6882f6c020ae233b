#pragma once

#include <memory>

#include "libs/firebase/ModuleReadiness.h"
#include "platform/analytics/AppAnalyticsTransport.h"

namespace Morvane::FirebaseW {

// The app-analytics platform's core. Its dependency check asks whether the platform can be used
// at all here; on the desktop that is whether its transport is configured.
class FirebaseCoreService {
 public:
  explicit FirebaseCoreService(std::shared_ptr<Platform::AppAnalyticsTransport> transport);

  Reactivex::Observable<bool> Initialize();

 private:
  std::shared_ptr<Platform::AppAnalyticsTransport> transport_;
  ModuleReadiness readiness_;
};

}  // namespace Morvane::FirebaseW
