#include "app/infra/providers/NavigationReactions.h"

#include <algorithm>
#include <array>

namespace Application::Core::Infra::Providers {

namespace {

constexpr std::array<std::string_view, 8> kBannerScreens = {"journal", "pledge",     "counter",    "home",
                                                            "settings", "activities", "statistics", "learnings"};
constexpr std::array<std::string_view, 4> kFullScreenScreens = {"journal_share", "statistics", "learnings", "settings"};
constexpr std::string_view kActivityPrefix = "activity_";

bool Contains(const auto& ids, std::string_view id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void NavigationReactions::OnNavigate(const Morvane::Navigation::NavigationInfo& info) {
  const std::string& id = info.GetNavigationTo().GetId();
  // FIXME: log the sampled "nav_view" event {"name": id} and set the current screen name once
  // the analytics service is in place.
  // FIXME: show or hide the banner (ShowsBanner) and request a full-screen advertisement, then
  // load the next one (ShowsFullScreen), once the advertising subsystem is in place.
  (void)id;
}

bool NavigationReactions::ShowsBanner(std::string_view screenId) {
  return Contains(kBannerScreens, screenId) || screenId.starts_with(kActivityPrefix);
}

bool NavigationReactions::ShowsFullScreen(std::string_view screenId) { return Contains(kFullScreenScreens, screenId); }

}  // namespace Application::Core::Infra::Providers
