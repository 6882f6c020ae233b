/*
 * Builds the transports, the remote-configuration source, the HTTP worker and the analytics
 * service from the settings. The development flag is applied here, before anything is constructed,
 * by leaving out the event key, the API secret or the remote address. The methods share no state:
 * the caller passes the worker into RemoteConfig and the two transports into Analytics.
 */
#include "app/infra/initializers/DesktopServices.h"

#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "libs/analytics/AmplitudeEventLogger.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/app/UniqueDeviceIdentifierUtils.h"
#include "platform/analytics/HttpV2EventTransport.h"
#include "platform/analytics/MeasurementProtocolTransport.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/remoteconfig/HttpRemoteConfigSource.h"

namespace Application::Core::Infra::Initializers {

namespace {
constexpr int kSamplePercentage = 100;
}

std::shared_ptr<Platform::EventAnalyticsTransport> DesktopServices::EventTransport(
    const Platform::Settings& settings, const std::optional<std::filesystem::path>& dataFolder,
    bool development) {
  Platform::HttpV2EventTransport::Config config;
  // Only the key is withheld in a development run; the endpoint and the queue folder are passed on
  // as they are.
  config.apiKey = development ? "" : settings.analyticsApiKey;
  config.endpoint = settings.analyticsEndpoint;
  config.dataFolder = dataFolder;
  return std::make_shared<Platform::HttpV2EventTransport>(
      config, std::make_shared<Platform::CurlHttpClient>());
}

std::shared_ptr<Platform::AppAnalyticsTransport> DesktopServices::AppTransport(
    const Platform::Settings& settings, bool development) {
  Platform::MeasurementProtocolTransport::Config config;
  config.measurementId = settings.measurementId;
  // The measurement id stays in the config even in development; withholding the secret is what
  // sets that run apart.
  config.apiSecret = development ? "" : settings.measurementApiSecret;
  config.endpoint = settings.measurementEndpoint;
  config.clientId = Morvane::Utils::UniqueDeviceIdentifierUtils::GetAsString();
  // The notice is worked out from the settings, not from `config`, where a development run has
  // already lost its secret and a complete pair would look like half of one.
  if (auto notice = AnalyticsNotice(settings, development)) Platform::Log::Info(*notice);
  return std::make_shared<Platform::MeasurementProtocolTransport>(
      config, std::make_shared<Platform::CurlHttpClient>());
}

std::shared_ptr<Platform::RemoteConfigSource> DesktopServices::RemoteConfig(
    const Platform::Settings& settings, std::shared_ptr<Platform::HttpWorker> worker,
    bool development) {
  // Without an address the source never makes a request.
  return std::make_shared<Platform::HttpRemoteConfigSource>(
      development ? "" : settings.remoteConfigUrl, std::move(worker));
}

std::optional<std::string> DesktopServices::AnalyticsNotice(const Platform::Settings& settings,
                                                            bool development) {
  const bool hasId = !settings.measurementId.empty();
  const bool hasSecret = !settings.measurementApiSecret.empty();
  if (development) {
    // Any one of the three values is enough for the development line. This is the only place where
    // the event key counts; a normal run says nothing about a missing one.
    if (!hasId && !hasSecret && settings.analyticsApiKey.empty()) return std::nullopt;
    return "analytics: off in this development run (--dev); nothing is sent";
  }
  // Equal flags mean a full pair or none at all, and neither needs a line. With the id set and the
  // secret empty, true differs from false, and the text below names the secret as the missing
  // half.
  if (hasId == hasSecret) return std::nullopt;
  // The std::string has to come first: the literal and the chosen reason are both character
  // pointers, which can't be added to each other.
  return std::string("app analytics: not available (") +
         (hasId ? "the measurement API secret is not set" : "the measurement id is not set") + ")";
}

std::shared_ptr<Platform::HttpWorker> DesktopServices::MainThreadWorker() {
  // The second argument decides where finished work runs: it is posted to the main thread instead
  // of running where the request was made, so the receivers of answers can touch main-thread
  // state.
  return std::make_shared<Platform::HttpWorker>(
      std::make_shared<Platform::CurlHttpClient>(),
      [](std::function<void()> work) { Morvane::Reactivex::MainThread::Post(std::move(work)); });
}

std::shared_ptr<Morvane::Analytics::AnalyticsService> DesktopServices::Analytics(
    std::shared_ptr<Platform::EventAnalyticsTransport> events,
    std::shared_ptr<Platform::AppAnalyticsTransport> app, bool development) {
  // Each logger takes over one transport, and the sample percentage goes to the event logger
  // alone. The development flag is passed to the service as well, in addition to its effect on the
  // transports.
  std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>> loggers{
      std::make_shared<Morvane::Analytics::AmplitudeEventLogger>(std::move(events),
                                                                 kSamplePercentage),
      std::make_shared<Morvane::Analytics::FirebaseEventLogger>(std::move(app))};
  return std::make_shared<Morvane::Analytics::AnalyticsService>(std::move(loggers), development);
}

}  // namespace Application::Core::Infra::Initializers
