#pragma once

#include "libs/navigation/SceneNavigation.h"

namespace Morvane::Navigation {

// One navigation as the navigate stream reports it: where the app came from and where it went.
class NavigationInfo {
 public:
  NavigationInfo(SceneNavigation navigationFrom, SceneNavigation navigationTo)
      : navigationFrom_(std::move(navigationFrom)), navigationTo_(std::move(navigationTo)) {}

  const SceneNavigation& GetNavigationFrom() const { return navigationFrom_; }
  const SceneNavigation& GetNavigationTo() const { return navigationTo_; }

 private:
  SceneNavigation navigationFrom_;
  SceneNavigation navigationTo_;
};

}  // namespace Morvane::Navigation
