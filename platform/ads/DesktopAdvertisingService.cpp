/*
 * Answers start-up and full-screen requests with an immediate Unit, so a caller's sequence
 * continues without waiting for an advertisement.
 */
#include "platform/ads/DesktopAdvertisingService.h"

#include "core/reactivex/Observables.h"

namespace Platform {

Reactivex::Observable<Reactivex::Unit> DesktopAdvertisingService::Initialize() {
  return Reactivex::Observables::ReturnUnit();
}

Reactivex::Observable<Reactivex::Unit> DesktopAdvertisingService::ShowInterstitial() {
  return Reactivex::Observables::ReturnUnit();
}

}  // namespace Platform
