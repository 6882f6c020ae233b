#pragma once

#include <memory>
#include <optional>

#include "libs/firebase/FirebaseDynamicLinkService.h"
#include "libs/firebase/ReferralLink.h"

namespace Morvane::FirebaseW {

// The campaign link this installation came through: the first received link with a "utm_id"
// tag, stored for good; later starts read it back.
class FirebaseReferralService {
 public:
  explicit FirebaseReferralService(std::shared_ptr<FirebaseDynamicLinkService> links);

  // The stored link at once, else Capture().
  Reactivex::Observable<ReferralLink> OnLink();
  // Waits for the first received link with "utm_id", stores it, emits it and completes.
  Reactivex::Observable<ReferralLink> Capture();
  std::optional<ReferralLink> Get() const;

 private:
  std::shared_ptr<FirebaseDynamicLinkService> links_;
};

}  // namespace Morvane::FirebaseW
