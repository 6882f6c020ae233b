#pragma once

#include <memory>

#include "libs/analytics/AnalyticsService.h"
#include "libs/reactivex/Disposable.h"
#include "platform/push/PushMessaging.h"

namespace Application::Core::Infra {

// Tells analytics about push tokens and messages as they arrive. The diagnostic log only notes
// that something arrived: a token identifies the device, so it is never written there.
class PushMessagingHooks {
 public:
  // Hooks both events until the returned handle is disposed.
  static Morvane::Reactivex::Disposable Hook(std::shared_ptr<Platform::PushMessaging> push,
                                             std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);
};

}  // namespace Application::Core::Infra
