#include "libs/notifications/NotificationService.h"

#include <algorithm>

#include "libs/notifications/DesktopNotificationSender.h"
#include "libs/notifications/NotificationsRepository.h"

namespace Morvane::Notifications {
namespace {

std::shared_ptr<NotificationSender>& Installed() {
  static std::shared_ptr<NotificationSender> sender;
  return sender;
}

// The run of changes in progress: how deep, and the list as it will be written.
struct Run {
  int depth = 0;
  std::shared_ptr<NotificationSender> sender;
  std::optional<std::vector<Notification>> list;
};

Run& Current() {
  static Run run;
  return run;
}

std::vector<Notification> List() {
  Run& run = Current();
  if (run.depth == 0) return NotificationsRepository::GetAll();
  if (!run.list) run.list = NotificationsRepository::GetAll();
  return *run.list;
}

void SaveList(std::vector<Notification> list) {
  Run& run = Current();
  if (run.depth == 0) {
    NotificationsRepository::SaveAll(list);
  } else {
    run.list = std::move(list);
  }
}

}  // namespace

NotificationService::Changes::Changes() {
  Run& run = Current();
  if (run.depth++ > 0) return;
  run.sender = Sender();
  run.sender->BeginChanges();
}

NotificationService::Changes::~Changes() {
  Run& run = Current();
  if (--run.depth > 0) return;
  // The sender's records first: a list naming ids the sender never kept cancels nothing.
  run.sender->EndChanges();
  if (run.list) NotificationsRepository::SaveAll(*run.list);
  run = Run{};
}

std::shared_ptr<NotificationSender> NotificationService::Sender() {
  std::shared_ptr<NotificationSender>& sender = Installed();
  if (!sender) sender = std::make_shared<DesktopNotificationSender>();
  return sender;
}

void NotificationService::Use(std::shared_ptr<NotificationSender> sender) {
  Installed() = std::move(sender);
}

void NotificationService::Send(const std::string& channelId, const std::string& title,
                               const std::string& text, Utils::TimeSpan fireTime,
                               const std::optional<std::string>& data) {
  const std::string id = Sender()->Send(channelId, title, text, fireTime, data.value_or(""));
  if (id.empty()) return;
  std::vector<Notification> list = List();
  list.emplace_back(id, channelId);
  SaveList(std::move(list));
}

// The list is read once and written once: removing entry by entry would rewrite the whole
// document per entry, which a long (or damaged, very long) list turns into minutes of work.
void NotificationService::ClearChannel(const std::string& channelId) {
  std::vector<Notification> all = List();
  const auto ofChannel = [&channelId](const Notification& notification) {
    return notification.GetChannel() == channelId;
  };
  if (std::none_of(all.begin(), all.end(), ofChannel)) return;
  const std::shared_ptr<NotificationSender> sender = Sender();
  for (const Notification& notification : all) {
    if (!ofChannel(notification)) continue;
    sender->CancelScheduled(notification.GetId());
    sender->CancelDisplayed(notification.GetId());
  }
  std::erase_if(all, ofChannel);
  SaveList(std::move(all));
}

void NotificationService::ClearBadge() { Sender()->ClearBadge(); }

std::optional<std::string> NotificationService::GetData() { return Sender()->GetData(); }

}  // namespace Morvane::Notifications
