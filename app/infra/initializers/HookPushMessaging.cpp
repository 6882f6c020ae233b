/*
 * Installs two handlers on the push service, one for registration tokens and one for messages,
 * which forward what they receive to analytics and leave a short log line. Nothing is reported
 * until the push service calls them.
 */
#include "app/infra/initializers/HookPushMessaging.h"

#include "core/log/Log.h"

namespace Application::Core::Infra::Initializers {

using Morvane::Utils::Properties;

HookPushMessaging::HookPushMessaging(
    std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : analytics_(std::move(analytics)) {}

void HookPushMessaging::Execute(Platform::PushMessaging& messaging) {
  // The handlers capture this local shared pointer, not `this`, so they keep the analytics service
  // alive and go on working after the HookPushMessaging object is gone.
  auto analytics = analytics_;
  messaging.SetHandlers(
      [analytics](const std::string& token) {
        // The token is recorded twice: as a user property, which holds the current value, and as
        // an event, which marks its arrival.
        analytics->SetProperty("fcm_token", token);
        analytics->LogEvent("fcm_token", Properties().Set("value", token));
        Platform::Log::Info("push messaging: a registration token was received");
      },
      [analytics](const Platform::PushMessage& message) {
        analytics->LogEvent("fcm_message", Properties()
                                               .Set("id", message.id)
                                               .Set("from", message.from)
                                               .Set("title", message.title)
                                               .Set("body", message.body));
        Platform::Log::Info("push messaging: a message was received");
      });
}

}  // namespace Application::Core::Infra::Initializers
