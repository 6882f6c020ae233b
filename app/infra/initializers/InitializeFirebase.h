#pragma once

#include <memory>
#include <vector>

#include "core/reactivex/Disposable.h"
#include "core/reactivex/Unit.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/firebase/FirebaseAnalyticsService.h"
#include "libs/firebase/FirebaseConfigurationService.h"
#include "libs/firebase/FirebaseCoreService.h"
#include "libs/firebase/FirebaseDynamicLinkService.h"
#include "libs/firebase/FirebaseReferralService.h"

namespace Application::Core::Infra::Initializers {

// Brings up the app-analytics modules in their chain (core, analytics, links, configuration),
// sets each tag of the campaign link and, after every successful fetch, the remote
// "experiment" value as analytics user properties.
class InitializeFirebase {
 public:
  static constexpr double kTimeoutSeconds = 5.0;

  struct Services {
    std::shared_ptr<Morvane::FirebaseW::FirebaseCoreService> core;
    std::shared_ptr<Morvane::FirebaseW::FirebaseAnalyticsService> analytics;
    std::shared_ptr<Morvane::FirebaseW::FirebaseDynamicLinkService> links;
    std::shared_ptr<Morvane::FirebaseW::FirebaseReferralService> referral;
    std::shared_ptr<Morvane::FirebaseW::FirebaseConfigurationService> configuration;
  };

  InitializeFirebase(Services services,
                     std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  // The configuration's readiness as one Unit, then completion; after 5 silent seconds one
  // Unit anyway, so start-up never waits longer.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> Execute();

 private:
  void FollowReferralLinks();
  void FollowFetches();

  Services services_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
  // The hooks live as long as the process; kept here so nothing ends them early.
  std::vector<Morvane::Reactivex::Disposable> hooks_;
};

}  // namespace Application::Core::Infra::Initializers
