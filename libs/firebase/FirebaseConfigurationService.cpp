/*
 * Fetches remote values and serves them from memory. Initialize and Fetch both wait for analytics
 * and then share FetchNow, which replaces values_ on success, publishes the outcome and completes
 * its own stream; GetString reads whatever values_ holds at that moment.
 */
#include "libs/firebase/FirebaseConfigurationService.h"

#include "core/reactivex/Observables.h"

namespace Morvane::FirebaseW {

using Reactivex::Observable;

FirebaseConfigurationService::FirebaseConfigurationService(
    std::shared_ptr<FirebaseAnalyticsService> analytics,
    std::shared_ptr<Platform::RemoteConfigSource> source)
    : analytics_(std::move(analytics)), source_(std::move(source)) {}

Observable<bool> FirebaseConfigurationService::Initialize() {
  return readiness_.Start([this] {
    analytics_->Initialize()
        .SelectMany([this](bool ready) {
          return ready ? FetchNow() : Reactivex::Observables::Return(false);
        })
        .Subscribe([this](bool result) { readiness_.Report(result); });
  });
}

Observable<bool> FirebaseConfigurationService::Fetch() {
  // The first result is ignored on purpose: a failed initial fetch must not prevent a new one, so
  // only analytics readiness is checked again.
  return Initialize().SelectMany([this](bool) {
    return analytics_->Initialize().SelectMany(
        [this](bool ready) { return ready ? FetchNow() : Reactivex::Observables::Return(false); });
  });
}

Observable<bool> FirebaseConfigurationService::FetchNow() {
  return Reactivex::Observables::FromCallback<bool>([this](std::function<void(const bool&)> done) {
    source_->Fetch([this, done](const Platform::RemoteConfigResult& result) {
      // The whole map is replaced, so a key absent from the new result falls back to the caller's
      // default. This precedes the notifications so that listeners read the new values.
      if (result.ok) values_ = result.values;
      fetched_.OnNext(result.ok);
      done(result.ok);
    });
  });
}

std::string FirebaseConfigurationService::GetString(const std::string& key,
                                                    const std::string& defValue) const {
  auto found = values_.find(key);
  // The default covers missing keys only; a value present but empty is returned as it is.
  return found != values_.end() ? found->second : defValue;
}

}  // namespace Morvane::FirebaseW
