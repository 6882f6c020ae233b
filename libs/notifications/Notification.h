#pragma once

#include <string>
#include <utility>

namespace Morvane::Notifications {

// One scheduled notification as the library remembers it: the platform's id (decimal text) and
// the channel it was sent on, so that a whole channel can be cancelled later.
class Notification {
 public:
  Notification(std::string id, std::string channel)
      : id_(std::move(id)), channel_(std::move(channel)) {}

  const std::string& GetId() const { return id_; }
  const std::string& GetChannel() const { return channel_; }

  bool operator==(const Notification&) const = default;

 private:
  std::string id_;
  std::string channel_;
};

}  // namespace Morvane::Notifications
