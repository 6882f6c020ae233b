/*
 * Forwards push tokens and messages to analytics and leaves a short note of each arrival in the
 * log. Both handlers are installed in one call and removed in one call through the returned
 * handle.
 */
#include "app/infra/startup/PushMessagingHooks.h"

#include <string>

#include "libs/utils/Properties.h"
#include "platform/log/Log.h"

namespace Application::Core::Infra {

using Morvane::Analytics::AnalyticsService;
using Morvane::Utils::Properties;

Morvane::Reactivex::Disposable PushMessagingHooks::Hook(std::shared_ptr<Platform::PushMessaging> push,
                                                        std::shared_ptr<AnalyticsService> analytics) {
  // Each handler holds its own reference to analytics, so the service stays alive for as long as
  // the handlers are installed.
  auto onToken = [analytics](const std::string& token) {
    analytics->SetProperty("fcm_token", token);
    analytics->LogEvent("fcm_token", Properties().Set("value", token));
    Platform::Log::Info("push: a registration token was received");
  };
  auto onMessage = [analytics](const Platform::PushMessage& message) {
    analytics->LogEvent("fcm_message", Properties()
                                           .Set("id", message.id)
                                           .Set("from", message.from)
                                           .Set("title", message.title)
                                           .Set("body", message.body));
    Platform::Log::Info("push: a message was received");
  };
  push->SetHandlers(onToken, onMessage);
  // Clears whatever handlers the push service has at that moment, including any that someone else
  // set after this call.
  return Morvane::Reactivex::Disposable::Create([push] { push->SetHandlers({}, {}); });
}

}  // namespace Application::Core::Infra
