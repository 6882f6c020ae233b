/*
 * Finds the campaign link of this installation: a stored link wins, otherwise the received links
 * are searched.
 */
#include "libs/firebase/FirebaseReferralService.h"

#include "core/reactivex/Observables.h"
#include "libs/firebase/ReferralLinkRepository.h"

namespace Morvane::FirebaseW {

FirebaseReferralService::FirebaseReferralService(std::shared_ptr<FirebaseDynamicLinkService> links)
    : links_(std::move(links)) {}

Reactivex::Observable<ReferralLink> FirebaseReferralService::OnLink() {
  // Deferred so that the store is read at each subscription, not when OnLink is called; a link
  // captured in between is then found.
  return Reactivex::Observables::Defer([this] {
    if (auto stored = Get()) return Reactivex::Observables::Return(*stored);
    return Capture();
  });
}

Reactivex::Observable<ReferralLink> FirebaseReferralService::Capture() {
  // Saving comes after First, so only the one matching link is stored, not each link that passes
  // by.
  return links_->OnReceiveLink()
      .Map([](const DynamicLink& link) { return ReferralLink(link.url); })
      .First([](const ReferralLink& link) { return link.HasTag("utm_id"); })
      .Do([](const ReferralLink& link) { ReferralLinkRepository::Save(link.Value()); });
}

std::optional<ReferralLink> FirebaseReferralService::Get() const {
  if (auto stored = ReferralLinkRepository::Get()) return ReferralLink(*stored);
  return std::nullopt;
}

}  // namespace Morvane::FirebaseW
