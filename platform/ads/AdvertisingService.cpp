/*
 * Logs advertising requests in requests_ and tracks the banner in bannerShown_. Initialize and
 * ShowInterstitial use Defer, so their entries are added at each subscription, while the banner
 * methods add theirs when called.
 */
#include "platform/ads/AdvertisingService.h"

#include "core/reactivex/Observables.h"

namespace Platform {

Reactivex::Observable<Reactivex::Unit> AdvertisingService::Initialize() {
  return Reactivex::Observables::Defer([this] {
    requests_.push_back("initialize");
    return Reactivex::Observables::ReturnUnit();
  });
}

void AdvertisingService::ShowBanner() {
  requests_.push_back("banner show");
  bannerShown_ = true;
}

void AdvertisingService::HideBanner() {
  requests_.push_back("banner hide");
  bannerShown_ = false;
}

Reactivex::Observable<Reactivex::Unit> AdvertisingService::ShowInterstitial() {
  return Reactivex::Observables::Defer([this] {
    requests_.push_back("interstitial");
    return Reactivex::Observables::ReturnUnit();
  });
}

}  // namespace Platform
