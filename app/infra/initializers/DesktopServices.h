#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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
  // App analytics over the Measurement Protocol, as this device. Logs AnalyticsNotice, if any.
  static std::shared_ptr<Platform::AppAnalyticsTransport> AppTransport(
      const Platform::Settings& settings, bool development);
  // The remote-configuration address, fetched by `worker`; a development run fetches nothing.
  static std::shared_ptr<Platform::RemoteConfigSource> RemoteConfig(
      const Platform::Settings& settings, std::shared_ptr<Platform::HttpWorker> worker,
      bool development = false);

  // Why analytics stay off although a key is set (a development run, half a key pair), or
  // nothing: no key at all is the normal private set-up and is not worth a line.
  static std::optional<std::string> AnalyticsNotice(const Platform::Settings& settings,
                                                    bool development);
  // A worker whose answers arrive through the frame scheduler.
  static std::shared_ptr<Platform::HttpWorker> MainThreadWorker();

  // The analytics front with its two loggers: event analytics at sample percentage 100, then
  // app analytics.
  static std::shared_ptr<Morvane::Analytics::AnalyticsService> Analytics(
      std::shared_ptr<Platform::EventAnalyticsTransport> events,
      std::shared_ptr<Platform::AppAnalyticsTransport> app, bool development);
};

}  // namespace Application::Core::Infra::Initializers
