#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "libs/analytics/AnalyticsService.h"
#include "platform/ads/AdvertisingService.h"
#include "platform/push/PushMessaging.h"

namespace Application::Core::Infra::Providers {

// The app's services, each a process-wide singleton built on first request. The maker's
// libraries (storage, navigation, localisation) are class-wide and are used directly instead.
//
// Tests register their own instances in DependencyProvider before the first request.
class ServiceProvider {
 public:
  // The event-analytics logger (sampling every device) and the app-analytics logger, in that
  // order. Each sends nothing until its key is set; a development run sends nothing at all.
  static std::shared_ptr<Morvane::Analytics::AnalyticsService> AnalyticsService();
  static std::shared_ptr<Platform::AdvertisingService> AdvertisingService();
  // The desktop has no push-messaging service: nothing ever arrives.
  static std::shared_ptr<Platform::PushMessaging> PushMessaging();

  // Where services keep the files that must outlive the process (events waiting for the
  // network). Set once by the start of the binary; without it they are kept in memory.
  static void UseDataFolder(std::filesystem::path folder);

 private:
  static std::optional<std::filesystem::path>& DataFolder();
};

}  // namespace Application::Core::Infra::Providers
