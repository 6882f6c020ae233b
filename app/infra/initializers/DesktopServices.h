#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "libs/analytics/AnalyticsService.h"
#include "platform/analytics/AppAnalyticsTransport.h"
#include "platform/analytics/EventAnalyticsTransport.h"
#include "platform/http/HttpWorker.h"
#include "platform/remoteconfig/RemoteConfigSource.h"
#include "platform/settings/Settings.h"

namespace Application::Core::Infra::Initializers {

// The desktop's choice of outside-service implementations, in one place. Each is off until
// its settings are given, and a development run gets transports without keys, so nothing
// leaves the machine whatever the settings say.
class DesktopServices {
 public:
  // Event analytics over HTTP V2, queueing in `dataFolder`.
  static std::shared_ptr<Platform::EventAnalyticsTransport> EventTransport(
      const Platform::Settings& settings, const std::optional<std::filesystem::path>& dataFolder,
      bool development);
  // App analytics over the Measurement Protocol, as this device.
  static std::shared_ptr<Platform::AppAnalyticsTransport> AppTransport(const Platform::Settings& settings,
                                                                       bool development);
  // The remote-configuration address, fetched by `worker`.
  static std::shared_ptr<Platform::RemoteConfigSource> RemoteConfig(
      const Platform::Settings& settings, std::shared_ptr<Platform::HttpWorker> worker);
  // A worker whose answers arrive through the frame scheduler.
  static std::shared_ptr<Platform::HttpWorker> MainThreadWorker();

  // The analytics front with its two loggers: event analytics at sample percentage 100, then
  // app analytics.
  static std::shared_ptr<Morvane::Analytics::AnalyticsService> Analytics(
      std::shared_ptr<Platform::EventAnalyticsTransport> events,
      std::shared_ptr<Platform::AppAnalyticsTransport> app, bool development);
};

}  // namespace Application::Core::Infra::Initializers
