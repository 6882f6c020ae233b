#pragma once

#include <string_view>

#include "libs/navigation/NavigationInfo.h"

namespace Application::Core::Infra::Providers {

// What the app does on every navigation besides showing the screen: it records the screen view
// for analytics and tells the advertising subsystem whether the new screen carries the banner or
// may show a full-screen advertisement (whose own pacing decides whether one appears).
class NavigationReactions {
 public:
  static void OnNavigate(const Morvane::Navigation::NavigationInfo& info);

  // The main screens and the activities carry the banner; every other screen hides it.
  static bool ShowsBanner(std::string_view screenId);
  // Screens people reach at a calm moment, where a full-screen advertisement may appear.
  static bool ShowsFullScreen(std::string_view screenId);
};

}  // namespace Application::Core::Infra::Providers
