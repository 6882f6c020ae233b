#include "app/infra/initializers/InitializeFirebase.h"

#include "core/reactivex/Observables.h"

namespace Application::Core::Infra::Initializers {

using Morvane::Reactivex::Unit;

InitializeFirebase::InitializeFirebase(
    Services services, std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : services_(std::move(services)), analytics_(std::move(analytics)) {}

Morvane::Reactivex::Observable<Unit> InitializeFirebase::Execute() {
  hooks_.push_back(services_.core->Initialize().Subscribe());
  hooks_.push_back(services_.analytics->Initialize().Subscribe());
  FollowReferralLinks();
  FollowFetches();
  return services_.configuration->Initialize().AsUnit().Take(1).TimeoutCatch(kTimeoutSeconds,
                                                                             Unit{});
}

// Whether or not links can arrive, a link captured at an earlier start is still applied.
void InitializeFirebase::FollowReferralLinks() {
  auto referral = services_.referral;
  auto analytics = analytics_;
  hooks_.push_back(services_.links->Initialize()
                       .SelectMany([referral](bool) { return referral->OnLink(); })
                       .Subscribe([analytics](const Morvane::FirebaseW::ReferralLink& link) {
                         for (const auto& tag : link.Tags())
                           analytics->SetProperty(tag.key, tag.value);
                       }));
}

void InitializeFirebase::FollowFetches() {
  // The service's own stream holds this observer, so the observer holds the service weakly:
  // a strong hold would keep both alive for ever once the app lets them go.
  std::weak_ptr<Morvane::FirebaseW::FirebaseConfigurationService> configuration =
      services_.configuration;
  auto analytics = analytics_;
  hooks_.push_back(
      services_.configuration->OnFetched().Subscribe([configuration, analytics](bool ok) {
        auto service = configuration.lock();
        if (ok && service)
          analytics->SetProperty("experiment", service->GetString("experiment", ""));
      }));
}

}  // namespace Application::Core::Infra::Initializers
