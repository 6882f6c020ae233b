#pragma once

#include "platform/ads/AdvertisingService.h"

namespace Platform {

// The desktop has no advertising service: no consent is asked and nothing is shown. Start-up and
// every full-screen request report done at once, so navigation can ask as it does on phones.
class DesktopAdvertisingService : public AdvertisingService {
 public:
  Reactivex::Observable<Reactivex::Unit> Initialize() override;
  void ShowBanner() override {}
  void HideBanner() override {}
  Reactivex::Observable<Reactivex::Unit> ShowInterstitial() override;
};

}  // namespace Platform
