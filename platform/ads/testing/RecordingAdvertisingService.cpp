/*
 * Appends a text to requests_ for each request and keeps bannerShown_ in step with the latest
 * banner call.
 */
#include "platform/ads/testing/RecordingAdvertisingService.h"

#include "core/reactivex/Observables.h"

namespace Platform::Testing {

Reactivex::Observable<Reactivex::Unit> RecordingAdvertisingService::Initialize() {
  // Defer delays the entry until subscription: an observable nobody subscribes to records nothing,
  // and two subscriptions record two entries. The service must outlive them.
  return Reactivex::Observables::Defer([this] {
    requests_.push_back("initialize");
    return Reactivex::Observables::ReturnUnit();
  });
}

void RecordingAdvertisingService::ShowBanner() {
  requests_.push_back("banner show");
  bannerShown_ = true;
}

void RecordingAdvertisingService::HideBanner() {
  requests_.push_back("banner hide");
  bannerShown_ = false;
}

Reactivex::Observable<Reactivex::Unit> RecordingAdvertisingService::ShowInterstitial() {
  return Reactivex::Observables::Defer([this] {
    requests_.push_back("interstitial");
    return Reactivex::Observables::ReturnUnit();
  });
}

}  // namespace Platform::Testing
