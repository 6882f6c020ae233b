#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/analytics/AnalyticsService.h"

namespace Application::Core::Infra::Initializers {

// Counts an opening from a notification, then rebuilds the reminder schedule (`schedule`, the
// SendPokeNotifications action).
class InitializeNotifications {
 public:
  InitializeNotifications(std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics,
                          std::function<void()> schedule);

  // `openedWith` is the data text of the notification the app was opened from, if any.
  void Execute(const std::optional<std::string>& openedWith);
  // With the data NotificationService has of the opening.
  void Execute();

 private:
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
  std::function<void()> schedule_;
};

}  // namespace Application::Core::Infra::Initializers
