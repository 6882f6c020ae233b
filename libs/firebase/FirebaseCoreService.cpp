#include "libs/firebase/FirebaseCoreService.h"

namespace Morvane::FirebaseW {

FirebaseCoreService::FirebaseCoreService(std::shared_ptr<Platform::AppAnalyticsTransport> transport)
    : transport_(std::move(transport)) {}

Reactivex::Observable<bool> FirebaseCoreService::Initialize() {
  return readiness_.Start([this] {
    // Why the transport is off is said where the settings are known (once, only when it is not
    // the plain private set-up); here it is only reported.
    readiness_.Report(transport_->Available());
  });
}

}  // namespace Morvane::FirebaseW
