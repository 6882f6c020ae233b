#pragma once

#include <memory>

#include "core/reactivex/Disposable.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/app/AppRoot.h"

namespace Application::Core::Infra::Initializers {

// Runs the launch step of the usage record and turns every published record into analytics
// user properties.
class InitializeApp {
 public:
  explicit InitializeApp(std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  // The subscription lives for the process; the handle is returned for tests.
  Morvane::Reactivex::Disposable Execute(Morvane::App::AppRoot& root);

 private:
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Infra::Initializers
