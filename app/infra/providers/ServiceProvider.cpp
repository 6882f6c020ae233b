#include "app/infra/providers/ServiceProvider.h"

#include <utility>
#include <vector>

#include "app/infra/providers/Lazy.h"
#include "libs/analytics/AmplitudeEventLogger.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/app/UniqueDeviceIdentifierUtils.h"
#include "platform/analytics/HttpV2EventTransport.h"
#include "platform/analytics/MeasurementProtocolTransport.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/settings/DevelopmentMode.h"
#include "platform/settings/Settings.h"

namespace Application::Core::Infra::Providers {

namespace {

constexpr int kEventSamplePercentage = 100;

std::vector<std::shared_ptr<Morvane::Analytics::EventLogger>> MakeLoggers(
    const std::optional<std::filesystem::path>& dataFolder) {
  const Platform::Settings& settings = Platform::Settings::Current();
  auto http = std::make_shared<Platform::CurlHttpClient>();
  auto events = std::make_shared<Platform::HttpV2EventTransport>(
      Platform::HttpV2EventTransport::Config{settings.analyticsApiKey, settings.analyticsEndpoint, dataFolder, {}}, http);
  auto app = std::make_shared<Platform::MeasurementProtocolTransport>(
      Platform::MeasurementProtocolTransport::Config{settings.measurementId, settings.measurementApiSecret,
                                                     settings.measurementEndpoint,
                                                     Morvane::Utils::UniqueDeviceIdentifierUtils::GetAsString(), {}},
      http);
  return {std::make_shared<Morvane::Analytics::AmplitudeEventLogger>(events, kEventSamplePercentage),
          std::make_shared<Morvane::Analytics::FirebaseEventLogger>(app)};
}

}  // namespace

std::shared_ptr<Morvane::Analytics::AnalyticsService> ServiceProvider::AnalyticsService() {
  return Lazy<Morvane::Analytics::AnalyticsService>([] {
    return std::make_shared<Morvane::Analytics::AnalyticsService>(MakeLoggers(DataFolder()),
                                                                  Platform::DevelopmentMode::IsOn());
  });
}

std::shared_ptr<Platform::AdvertisingService> ServiceProvider::AdvertisingService() {
  return Lazy<Platform::AdvertisingService>();
}

std::shared_ptr<Platform::PushMessaging> ServiceProvider::PushMessaging() {
  return Lazy<Platform::PushMessaging>([] { return std::make_shared<Platform::NoPushMessaging>(); });
}

void ServiceProvider::UseDataFolder(std::filesystem::path folder) { DataFolder() = std::move(folder); }

std::optional<std::filesystem::path>& ServiceProvider::DataFolder() {
  static auto* folder = new std::optional<std::filesystem::path>();
  return *folder;
}

}  // namespace Application::Core::Infra::Providers
