#pragma once

#include <mutex>
#include <vector>

#include "platform/mail/MailSender.h"

namespace Platform {

// A stand-in for tests: keeps every message it is handed and answers as told.
class RecordingMailSender final : public MailSender {
 public:
  MailResult Send(const MailMessage& message) override {
    std::lock_guard lock(mutex_);
    messages_.push_back(message);
    return result_;
  }
  void Answer(MailResult result) {
    std::lock_guard lock(mutex_);
    result_ = std::move(result);
  }
  std::vector<MailMessage> Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<MailMessage> messages_;
  MailResult result_{true, ""};
};

}  // namespace Platform
