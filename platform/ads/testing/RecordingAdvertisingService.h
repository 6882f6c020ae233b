#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdvertisingService.h"

namespace Platform::Testing {

// Records every request, in order, and reports each done at once, so tests can check what
// navigation asked for.
class RecordingAdvertisingService : public AdvertisingService {
 public:
  // One Unit, then completion, at subscription.
  Reactivex::Observable<Reactivex::Unit> Initialize() override;
  void ShowBanner() override;
  void HideBanner() override;
  // One Unit, then completion: the full-screen advertisement is "done".
  Reactivex::Observable<Reactivex::Unit> ShowInterstitial() override;

  // "initialize", "banner show", "banner hide", "interstitial", in the order asked.
  const std::vector<std::string>& Requests() const { return requests_; }
  bool IsBannerShown() const { return bannerShown_; }

 private:
  std::vector<std::string> requests_;
  bool bannerShown_ = false;
};

}  // namespace Platform::Testing
