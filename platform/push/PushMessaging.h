#pragma once

#include <functional>
#include <string>

namespace Platform {

struct PushMessage {
  std::string id;
  std::string from;
  std::string title;
  std::string body;
};

// The push-messaging service: it hands over a registration token and received messages, on
// the main thread. The desktop has no such service (NoPushMessaging); tests deliver through
// FakePushMessaging.
class PushMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  virtual ~PushMessaging() = default;
  // Replaces the handlers; empty ones stop delivery.
  virtual void SetHandlers(TokenHandler onToken, MessageHandler onMessage) = 0;
};

// The desktop: nothing ever arrives.
class NoPushMessaging : public PushMessaging {
 public:
  void SetHandlers(TokenHandler, MessageHandler) override {}
};

}  // namespace Platform
