#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/notifications/NotificationSender.h"

namespace Morvane::Notifications {

// One reminder waiting in the desktop's schedule.
struct DesktopReminder {
  std::string id;
  std::string channel;
  std::string title;
  std::string text;
  std::string data;
  // Unix seconds at which it is due.
  std::int64_t fireAt = 0;

  bool operator==(const DesktopReminder&) const = default;
};

// The desktop has no scheduler that outlives the app, so the schedule is kept in the store
// under its own key and whoever runs (the app while it is open, `tidewell --remind` from a
// timer while it is closed) takes the due reminders out and shows them. Taking them out is one
// durable write made before anything is shown, so no reminder can be shown twice, whichever
// process shows it.
//
// Ids are increasing decimal numbers kept under their own key.
class DesktopNotificationSender : public NotificationSender {
 public:
  static constexpr const char* kScheduleKey = "desktop_reminders";
  static constexpr const char* kLastIdKey = "desktop_reminders_last_id";

  // `openedWith` is the data of the reminder whose click started this process.
  explicit DesktopNotificationSender(std::optional<std::string> openedWith = {});

  // A reminder due on the same channel at the same second as one already waiting replaces it:
  // the same reminder twice is never worth showing.
  std::string Send(const std::string& channelId, const std::string& title, const std::string& text,
                   Utils::TimeSpan fireTime, const std::string& data) override;
  void CancelScheduled(const std::string& notificationId) override;
  // A shown reminder belongs to the desktop's notification centre, where the person dismisses it.
  void CancelDisplayed(const std::string&) override {}
  void ClearBadge() override {}
  std::optional<std::string> GetData() override { return openedWith_; }
  // Holds the schedule in memory from the first change to the last and writes it once.
  void BeginChanges() override;
  bool EndChanges() override;

  // The waiting reminders in scheduling order; an unreadable schedule is kept aside and is empty.
  static std::vector<DesktopReminder> Schedule();
  // Takes every reminder due at `nowUnixSeconds` out of the schedule and returns what to show:
  // the latest due of each channel, since older ones of a channel say the same thing (after days
  // away, one reminder, not a pile). Nothing is returned when the schedule could not be written,
  // as showing then could show the same reminder again.
  static std::vector<DesktopReminder> TakeDue(std::int64_t nowUnixSeconds);
  // The next due time, if any reminder waits.
  static std::optional<std::int64_t> NextDue();

 private:
  static bool Save(const std::vector<DesktopReminder>& reminders);
  static std::int32_t LastId();

  std::optional<std::string> openedWith_;
  int changes_ = 0;
  bool changed_ = false;
  std::vector<DesktopReminder> pending_;
  std::int32_t pendingLastId_ = 0;
};

}  // namespace Morvane::Notifications
