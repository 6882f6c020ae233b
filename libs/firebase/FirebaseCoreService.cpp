#include "libs/firebase/FirebaseCoreService.h"

#include "platform/log/Log.h"

namespace Morvane::FirebaseW {

FirebaseCoreService::FirebaseCoreService(std::shared_ptr<Platform::AppAnalyticsTransport> transport)
    : transport_(std::move(transport)) {}

Reactivex::Observable<bool> FirebaseCoreService::Initialize() {
  return readiness_.Start([this] {
    const bool available = transport_->Available();
    if (!available) Platform::Log::Info("app analytics: not available (no measurement id and API secret)");
    readiness_.Report(available);
  });
}

}  // namespace Morvane::FirebaseW
