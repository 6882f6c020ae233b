#pragma once

#include <string>
#include <vector>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"

namespace Platform {

namespace Reactivex = Morvane::Reactivex;

// The desktop stand-in for the advertising subsystem: no advertising service is used here, no
// consent is asked and nothing is shown. Start-up reports once, at once; every banner and
// full-screen request is recorded, in order, and reported done, so navigation can ask as it
// does on phones and tests can check what it asked.
class AdvertisingService {
 public:
  // One Unit, then completion, at subscription.
  Reactivex::Observable<Reactivex::Unit> Initialize();
  void ShowBanner();
  void HideBanner();
  // One Unit, then completion: the full-screen advertisement is "done".
  Reactivex::Observable<Reactivex::Unit> ShowInterstitial();

  // "initialize", "banner show", "banner hide", "interstitial", in the order asked.
  const std::vector<std::string>& Requests() const { return requests_; }
  bool IsBannerShown() const { return bannerShown_; }

 private:
  std::vector<std::string> requests_;
  bool bannerShown_ = false;
};

}  // namespace Platform
