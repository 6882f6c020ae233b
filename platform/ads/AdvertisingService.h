#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"

namespace Platform {

namespace Reactivex = Morvane::Reactivex;

// The advertising subsystem as navigation sees it: start it once, keep a banner up or down, and
// ask for a full-screen advertisement that reports when it is done. Consent and loading are the
// implementation's business.
class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;

  // One Unit, then completion, once the subsystem is ready.
  virtual Reactivex::Observable<Reactivex::Unit> Initialize() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // One Unit, then completion, once the full-screen advertisement is done (or was not shown).
  virtual Reactivex::Observable<Reactivex::Unit> ShowInterstitial() = 0;
};

}  // namespace Platform
