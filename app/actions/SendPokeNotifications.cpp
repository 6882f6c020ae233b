#include "app/actions/SendPokeNotifications.h"

#include "libs/localizations/LocalizationService.h"
#include "libs/notifications/NotificationService.h"
#include "libs/storage/StorageService.h"

namespace Application::Core::Actions {

using Morvane::Notifications::NotificationService;
using Morvane::Utils::DateTime;

SendPokeNotifications::SendPokeNotifications(std::shared_ptr<GetDailyTrack> getDailyTrack)
    : getDailyTrack_(std::move(getDailyTrack)) {}

void SendPokeNotifications::Execute() const {
  // One write of the list and the sender's schedule, in one commit, instead of some sixty.
  const Morvane::Storage::StorageService::Batch batch;
  const NotificationService::Changes changes;
  NotificationService::ClearBadge();
  NotificationService::ClearChannel(kChannel);

  const DateTime now = DateTime::Now();
  const DateTime reminder = now.Date().AddHours(kReminderHour);
  const std::string title =
      Morvane::Localizations::LocalizationService::GetText("notification_title_1");
  const std::string body =
      Morvane::Localizations::LocalizationService::GetText("notification_message_1");
  // The sender waits a duration, so it is the time that really passes until `at`: on the
  // evenings after a change of summer time, local clock readings differ by an hour more or less.
  const DateTime nowUniversal = now.ToUniversalTime();
  const auto send = [&](const DateTime& at) {
    NotificationService::Send(kChannel, title, body, at.ToUniversalTime() - nowUniversal, body);
  };

  if (!getDailyTrack_->Execute(now.Date()).IsCompleted() && now <= reminder) send(reminder);
  for (int day = 1; day <= kDaysAhead; ++day) send(reminder.AddDays(day));
}

}  // namespace Application::Core::Actions
