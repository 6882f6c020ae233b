/*
 * Brings analytics up on top of the core service. Initialize waits for the core's result, lets
 * OnCoreReady prepare the transport if it was successful, and then passes that same result on as
 * its own readiness.
 */
#include "libs/firebase/FirebaseAnalyticsService.h"

#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/storage/StorageService.h"

namespace Morvane::FirebaseW {
namespace {
constexpr const char* kFirstOpenKey = "firebase_first_open_app_time";
}

FirebaseAnalyticsService::FirebaseAnalyticsService(
    std::shared_ptr<FirebaseCoreService> core,
    std::shared_ptr<Platform::AppAnalyticsTransport> transport, bool development)
    : core_(std::move(core)), transport_(std::move(transport)), development_(development) {}

Reactivex::Observable<bool> FirebaseAnalyticsService::Initialize() {
  return readiness_.Start([this] {
    core_->Initialize().Subscribe([this](bool ready) {
      // Comes before the report, so whoever waits for readiness finds collection already
      // configured.
      if (ready) OnCoreReady();
      readiness_.Report(ready);
    });
  });
}

void FirebaseAnalyticsService::OnCoreReady() {
  transport_->SetCollectionEnabled(!development_);
  // The stored date doubles as the marker that keeps the user property from being sent again on
  // later starts.
  if (!Storage::StorageService::Has(kFirstOpenKey)) {
    const Utils::DateTime now = Utils::DateTime::Now();
    Storage::StorageService::SaveDate(kFirstOpenKey, now);
    transport_->SetUserProperty("first_open_app_time", std::to_string(Utils::ToUnixSeconds(now)));
  }
  // Comes last, so the collection setting and the first-open property are in place before the
  // event logger is released.
  Analytics::FirebaseEventLogger::Ready();
}

}  // namespace Morvane::FirebaseW
