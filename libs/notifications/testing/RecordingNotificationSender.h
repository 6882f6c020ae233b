/*
 * Takes the place of a real sender in tests, keeping each accepted request with its arguments and
 * handing back ids as text. The test sets the refusal flag and the payload to choose what Send and
 * GetData answer.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libs/notifications/NotificationSender.h"

namespace Morvane::Notifications::Testing {

// Records what the library asks of the platform; ids count from 1 unless `refuse` is set.
class RecordingNotificationSender : public NotificationSender {
 public:
  struct Sent {
    std::string channel;
    std::string title;
    std::string text;
    Utils::TimeSpan fireTime;
    std::string data;
  };

  std::vector<Sent> sent;
  std::vector<std::string> cancelledScheduled;
  std::vector<std::string> cancelledDisplayed;
  int badgeClears = 0;
  std::optional<std::string> data;
  bool refuse = false;
  int nextId = 1;

  std::string Send(const std::string& channelId, const std::string& title, const std::string& text,
                   Utils::TimeSpan fireTime, const std::string& payload) override {
    // A refused request is not recorded and uses up no id, so the next accepted one carries on the
    // count.
    if (refuse) return "";
    sent.push_back({channelId, title, text, fireTime, payload});
    return std::to_string(nextId++);
  }
  // The request stays in the sent list, which is a history and not a list of what is pending.
  void CancelScheduled(const std::string& id) override { cancelledScheduled.push_back(id); }
  void CancelDisplayed(const std::string& id) override { cancelledDisplayed.push_back(id); }
  void ClearBadge() override { ++badgeClears; }
  std::optional<std::string> GetData() override { return data; }
};

}  // namespace Morvane::Notifications::Testing
