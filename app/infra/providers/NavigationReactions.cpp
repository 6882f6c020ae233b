/*
 * Handles a navigation by sending the target's id to analytics, then setting the banner and
 * possibly requesting a full-screen advertisement. The two advertising decisions are independent:
 * "home" gets the banner alone, "statistics" gets both, and "journal_share" hides the banner yet
 * requests the full-screen one.
 */
#include "app/infra/providers/NavigationReactions.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/infra/providers/ServiceProvider.h"
#include "libs/utils/Properties.h"

namespace Application::Core::Infra::Providers {

namespace {

constexpr std::array<std::string_view, 8> kBannerScreens = {
    "journal", "pledge", "counter", "home", "settings", "activities", "statistics", "learnings"};
constexpr std::array<std::string_view, 4> kFullScreenScreens = {"journal_share", "statistics",
                                                                "learnings", "settings"};
constexpr std::string_view kActivityPrefix = "activity_";

// Compares whole ids, case included, so a renamed screen must be renamed in these lists too or it
// silently loses its advertising.
bool Contains(const auto& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void NavigationReactions::OnNavigate(const Morvane::Navigation::NavigationInfo& info) {
  const std::string& id = info.GetNavigationTo().GetId();
  auto analytics = ServiceProvider::AnalyticsService();
  analytics->SampleEvent("nav_view", Morvane::Utils::Properties().Set("name", id));
  analytics->SetScreen(id);

  auto advertising = ServiceProvider::AdvertisingService();
  if (ShowsBanner(id)) {
    advertising->ShowBanner();
  } else {
    advertising->HideBanner();
  }
  if (ShowsFullScreen(id)) {
    // Nobody waits for the advertisement, so the request belongs to no screen. FIXME: load the
    // next one once it reported, when the advertising service offers loading.
    advertising->ShowInterstitial().Subscribe();
  }
}

bool NavigationReactions::ShowsBanner(std::string_view screenId) {
  // The prefix admits "activity_Breath" without listing it. "activities" does not start with
  // "activity_", so it needs its own entry in the list.
  return Contains(kBannerScreens, screenId) || screenId.starts_with(kActivityPrefix);
}

bool NavigationReactions::ShowsFullScreen(std::string_view screenId) {
  return Contains(kFullScreenScreens, screenId);
}

}  // namespace Application::Core::Infra::Providers
