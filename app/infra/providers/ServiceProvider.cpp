/*
 * Wires the app's services together. An accessor gives Lazy a function that builds the service and
 * asks other accessors for what it needs, so the build order follows from demand and dependencies
 * come first. Those requests must not form a circle, or DependencyProvider throws
 * std::logic_error. Settings, development mode and the data folder are read while a service is
 * being built, so changing them later does not rebuild it.
 */
#include "app/infra/providers/ServiceProvider.h"

#include <string>
#include <string_view>
#include <utility>

#include "Version.h"
#include "app/infra/initializers/DesktopServices.h"
#include "app/infra/providers/Lazy.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "libs/app/UniqueDeviceIdentifierUtils.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/ads/DesktopAdvertisingService.h"
#include "platform/biometrics/DesktopBiometricPrompt.h"
#include "platform/mail/CurlMailSender.h"
#include "platform/settings/DevelopmentMode.h"
#include "platform/settings/Settings.h"
#include "platform/share/DesktopShareSheet.h"
#include "platform/share/ShareFolders.h"
#include "platform/urls/UrlOpener.h"

namespace Application::Core::Infra::Providers {

namespace FirebaseW = Morvane::FirebaseW;
using Initializers::DesktopServices;

namespace {

bool Development() { return Platform::DevelopmentMode::IsOn(); }

// Analytics has no way to unset a property; an absent value leaves the one sent before.
void SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
  // Analytics is looked up here, at the moment a value is sent, so an absent value does not even
  // cause the analytics service to be built.
  if (value) ServiceProvider::AnalyticsService()->SetProperty(std::string(name), *value);
}

}  // namespace

// Both transports come from their own accessors, so the service shares them with other users.
// Should the factory return null, the registry throws instead of handing the null on.
std::shared_ptr<Morvane::Analytics::AnalyticsService> ServiceProvider::AnalyticsService() {
  return Lazy<Morvane::Analytics::AnalyticsService>(
      [] { return DesktopServices::Analytics(EventTransport(), AppTransport(), Development()); });
}

std::shared_ptr<Domain::User::UserService> ServiceProvider::UserService() {
  return Lazy<Domain::User::UserService>([] {
    // The user service receives a function instead of the analytics service, so building it does
    // not build analytics.
    return std::make_shared<Domain::User::UserService>(RepositoryProvider::UserRepository(),
                                                       &SetUserProperty);
  });
}

std::shared_ptr<Morvane::Configurations::ConfigurationService>
ServiceProvider::ConfigurationService() {
  return Lazy<Morvane::Configurations::ConfigurationService>([] {
    // The same source object also goes to FirebaseConfigurationService, so both read their remote
    // values from one place.
    return std::make_shared<Morvane::Configurations::ConfigurationService>(RemoteConfigSource());
  });
}

std::shared_ptr<Morvane::Experiments::ExperimentService> ServiceProvider::ExperimentService() {
  return Lazy<Morvane::Experiments::ExperimentService>();
}

std::shared_ptr<Platform::AdvertisingService> ServiceProvider::AdvertisingService() {
  // Registered under the interface's type name, not the desktop class's. A lookup by
  // DesktopAdvertisingService would miss this object, and replacing the implementation changes
  // this line alone.
  return Lazy<Platform::AdvertisingService>(
      [] { return std::make_shared<Platform::DesktopAdvertisingService>(); });
}

std::shared_ptr<Morvane::Feedback::FeedbackService> ServiceProvider::FeedbackService() {
  return Lazy<Morvane::Feedback::FeedbackService>([] {
    Morvane::Feedback::FeedbackService::Environment environment;
    environment.productName = Tidewell::kProductName;
    environment.version = Tidewell::kVersion;
    environment.platformName = "Linux";
    // A callable, so the identifier is not fetched while the service is being wired, but when the
    // callable runs.
    environment.deviceId = [] {
      return Morvane::Utils::UniqueDeviceIdentifierUtils::GetAsString();
    };
    environment.storePageTemplate = Platform::Settings::Current().storePage;
    // Current() is evaluated at each call, so the link goes to whichever opener is in force then.
    // The store page template above is fixed at build time.
    environment.openUrl = [](const std::string& url) { Platform::UrlOpener::Current().Open(url); };
    // Makes a new rater per call; unlike the services, raters are not kept in the registry.
    environment.makeRater = [] { return std::make_shared<Morvane::Feedback::AppRaterDesktop>(); };
    return std::make_shared<Morvane::Feedback::FeedbackService>(std::move(environment));
  });
}

std::shared_ptr<Morvane::Share::ShareService> ServiceProvider::ShareService() {
  return Lazy<Morvane::Share::ShareService>([] {
    // The sheet gets a function, not finished strings, so a call to it fetches the captions anew
    // and follows the texts the localization service returns at that time.
    auto captions = [] {
      using Morvane::Localizations::LocalizationService;
      return Platform::ShareSheetTexts{LocalizationService::GetText("share_copy_text"),
                                       LocalizationService::GetText("share_save_picture"),
                                       LocalizationService::GetText("share_send_email")};
    };
    return std::make_shared<Morvane::Share::ShareService>(
        std::make_shared<Platform::DesktopShareSheet>(captions), Platform::ShareFolders::Cache());
  });
}

std::shared_ptr<Platform::PushMessaging> ServiceProvider::PushMessaging() {
  // The registered implementation is NoPushMessaging, so callers get a real object and need no
  // null check.
  return Lazy<Platform::PushMessaging>(
      [] { return std::make_shared<Platform::NoPushMessaging>(); });
}

std::shared_ptr<Platform::BiometricPrompt> ServiceProvider::BiometricPrompt() {
  return Lazy<Platform::BiometricPrompt>(
      [] { return std::make_shared<Platform::DesktopBiometricPrompt>(); });
}

// The account defaults to the support address, which is the sender too. A development run
// sends nothing, so it is given no host.
std::shared_ptr<Platform::MailSender> ServiceProvider::MailSender() {
  return Lazy<Platform::MailSender>([] {
    const Platform::Settings& settings = Platform::Settings::Current();
    Platform::MailServer server;
    server.host = Platform::DevelopmentMode::IsOn() ? "" : settings.mailHost;
    server.port = settings.mailPort;
    server.user = settings.mailUser.empty() ? settings.supportEmail : settings.mailUser;
    server.password = settings.mailPassword;
    return std::make_shared<Platform::CurlMailSender>(std::move(server));
  });
}

std::shared_ptr<FirebaseW::FirebaseCoreService> ServiceProvider::FirebaseCoreService() {
  return Lazy<FirebaseW::FirebaseCoreService>(
      [] { return std::make_shared<FirebaseW::FirebaseCoreService>(AppTransport()); });
}

std::shared_ptr<FirebaseW::FirebaseAnalyticsService> ServiceProvider::FirebaseAnalyticsService() {
  return Lazy<FirebaseW::FirebaseAnalyticsService>([] {
    // Asking for the core service builds it over AppTransport, and the second AppTransport() then
    // returns that same object, so both services work on one transport.
    return std::make_shared<FirebaseW::FirebaseAnalyticsService>(FirebaseCoreService(),
                                                                 AppTransport(), Development());
  });
}

std::shared_ptr<FirebaseW::FirebaseDynamicLinkService>
ServiceProvider::FirebaseDynamicLinkService() {
  return Lazy<FirebaseW::FirebaseDynamicLinkService>([] {
    return std::make_shared<FirebaseW::FirebaseDynamicLinkService>(FirebaseCoreService());
  });
}

std::shared_ptr<FirebaseW::FirebaseReferralService> ServiceProvider::FirebaseReferralService() {
  return Lazy<FirebaseW::FirebaseReferralService>([] {
    // The head of a chain: a first request here builds, from the inside out, the app transport,
    // the core service, the dynamic link service and then this one, reusing those that exist
    // already.
    return std::make_shared<FirebaseW::FirebaseReferralService>(FirebaseDynamicLinkService());
  });
}

std::shared_ptr<FirebaseW::FirebaseConfigurationService>
ServiceProvider::FirebaseConfigurationService() {
  return Lazy<FirebaseW::FirebaseConfigurationService>([] {
    // Needs the analytics service as well, so requesting configuration first also brings up
    // Firebase analytics and the core service beneath it.
    return std::make_shared<FirebaseW::FirebaseConfigurationService>(FirebaseAnalyticsService(),
                                                                     RemoteConfigSource());
  });
}

// Must run before the first request that leads to EventTransport, which includes AnalyticsService.
// That transport is given the folder once, when it is built, and a later call here does not reach
// it.
void ServiceProvider::UseDataFolder(std::filesystem::path folder) {
  DataFolder() = std::move(folder);
}

std::shared_ptr<Platform::EventAnalyticsTransport> ServiceProvider::EventTransport() {
  return Lazy<Platform::EventAnalyticsTransport>([] {
    // DataFolder() is an empty optional here if UseDataFolder has not been called yet.
    return DesktopServices::EventTransport(Platform::Settings::Current(), DataFolder(),
                                           Development());
  });
}

// One transport serves both the analytics logger and the platform modules, so the platform's
// readiness is the readiness of the very channel the events go through.
std::shared_ptr<Platform::AppAnalyticsTransport> ServiceProvider::AppTransport() {
  return Lazy<Platform::AppAnalyticsTransport>(
      [] { return DesktopServices::AppTransport(Platform::Settings::Current(), Development()); });
}

std::shared_ptr<Platform::RemoteConfigSource> ServiceProvider::RemoteConfigSource() {
  return Lazy<Platform::RemoteConfigSource>([] {
    // The main-thread worker is obtained when the source is built, so whatever it depends on must
    // be ready by the first request for remote configuration.
    return DesktopServices::RemoteConfig(Platform::Settings::Current(),
                                         DesktopServices::MainThreadWorker(), Development());
  });
}

std::optional<std::filesystem::path>& ServiceProvider::DataFolder() {
  // Allocated once and never freed, like the registry, so it remains valid for singletons still in
  // use at exit. Returning a reference lets UseDataFolder assign through it.
  static auto* folder = new std::optional<std::filesystem::path>();
  return *folder;
}

}  // namespace Application::Core::Infra::Providers
