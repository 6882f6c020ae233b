#pragma once

#include "platform/push/PushMessaging.h"

namespace Platform::Testing {

// Delivers a token or a message when the test says so.
class FakePushMessaging : public PushMessaging {
 public:
  void SetHandlers(TokenHandler onToken, MessageHandler onMessage) override {
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
  }
  void DeliverToken(const std::string& token) {
    if (onToken_) onToken_(token);
  }
  void DeliverMessage(const PushMessage& message) {
    if (onMessage_) onMessage_(message);
  }
  bool Hooked() const { return onToken_ && onMessage_; }

 private:
  TokenHandler onToken_;
  MessageHandler onMessage_;
};

}  // namespace Platform::Testing
