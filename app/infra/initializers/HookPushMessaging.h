#pragma once

#include <memory>

#include "libs/analytics/AnalyticsService.h"
#include "platform/push/PushMessaging.h"

namespace Application::Core::Infra::Initializers {

// Reports push tokens and messages to analytics. The log says that a token or a message
// arrived, never the token itself.
class HookPushMessaging {
 public:
  explicit HookPushMessaging(std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  void Execute(Platform::PushMessaging& messaging);

 private:
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Infra::Initializers
