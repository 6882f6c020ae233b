/*
 * Reports the notification that opened the app, if there was one, and then runs the scheduling
 * callback. The overload without arguments fetches the opening data and passes it to the other
 * one, so both follow the same path.
 */
#include "app/infra/initializers/InitializeNotifications.h"

#include "libs/notifications/NotificationService.h"

namespace Application::Core::Infra::Initializers {

InitializeNotifications::InitializeNotifications(
    std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics, std::function<void()> schedule)
    : analytics_(std::move(analytics)), schedule_(std::move(schedule)) {}

void InitializeNotifications::Execute(const std::optional<std::string>& openedWith) {
  // No value and an empty text are treated alike: no event is logged, but the schedule below is
  // still rebuilt.
  if (openedWith && !openedWith->empty()) {
    analytics_->LogEvent("notification", Morvane::Utils::Properties().Set("message", *openedWith));
  }
  // The callback is optional; the check avoids the exception that calling an empty std::function
  // would throw.
  if (schedule_) schedule_();
}

void InitializeNotifications::Execute() {
  Execute(Morvane::Notifications::NotificationService::GetData());
}

}  // namespace Application::Core::Infra::Initializers
