#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/domain/user/UserService.h"
#include "libs/analytics/AnalyticsService.h"
#include "libs/configurations/ConfigurationService.h"
#include "libs/experiments/ExperimentService.h"
#include "libs/feedback/FeedbackService.h"
#include "libs/firebase/FirebaseAnalyticsService.h"
#include "libs/firebase/FirebaseConfigurationService.h"
#include "libs/firebase/FirebaseCoreService.h"
#include "libs/firebase/FirebaseDynamicLinkService.h"
#include "libs/firebase/FirebaseReferralService.h"
#include "libs/share/ShareService.h"
#include "platform/ads/AdvertisingService.h"
#include "platform/analytics/AppAnalyticsTransport.h"
#include "platform/analytics/EventAnalyticsTransport.h"
#include "platform/biometrics/BiometricPrompt.h"
#include "platform/mail/MailSender.h"
#include "platform/push/PushMessaging.h"
#include "platform/remoteconfig/RemoteConfigSource.h"

namespace Application::Core::Infra::Providers {

// The app's services, each a process-wide singleton built on first request from the desktop's
// choice of outside services. Every outside service stays silent until its settings are given,
// and a development run sends nothing at all. The maker's class-wide libraries (storage,
// navigation, localisation) are used directly instead.
//
// Tests register their own instances in DependencyProvider before the first request.
class ServiceProvider {
 public:
  // The event-analytics logger (sampling every device), then the app-analytics logger.
  static std::shared_ptr<Morvane::Analytics::AnalyticsService> AnalyticsService();
  static std::shared_ptr<Domain::User::UserService> UserService();
  // Remote settings.
  static std::shared_ptr<Morvane::Configurations::ConfigurationService> ConfigurationService();
  static std::shared_ptr<Morvane::Experiments::ExperimentService> ExperimentService();
  // The desktop shows no advertisements; every request is reported done at once.
  static std::shared_ptr<Platform::AdvertisingService> AdvertisingService();
  // Captures to the cache folder and opens the desktop's own share sheet.
  static std::shared_ptr<Morvane::Share::ShareService> ShareService();
  // The feedback mail and the store page through the URL opener; the desktop has no in-app
  // rating prompt.
  static std::shared_ptr<Morvane::Feedback::FeedbackService> FeedbackService();
  // The desktop has no push-messaging service: nothing ever arrives.
  static std::shared_ptr<Platform::PushMessaging> PushMessaging();
  // The desktop has no fingerprint or face check: it always says it cannot authenticate.
  static std::shared_ptr<Platform::BiometricPrompt> BiometricPrompt();
  // SMTP with STARTTLS to the mail host of the settings.
  static std::shared_ptr<Platform::MailSender> MailSender();

  // The app-analytics platform's modules, chained core, analytics, links, configuration.
  static std::shared_ptr<Morvane::FirebaseW::FirebaseCoreService> FirebaseCoreService();
  static std::shared_ptr<Morvane::FirebaseW::FirebaseAnalyticsService> FirebaseAnalyticsService();
  static std::shared_ptr<Morvane::FirebaseW::FirebaseDynamicLinkService>
  FirebaseDynamicLinkService();
  static std::shared_ptr<Morvane::FirebaseW::FirebaseReferralService> FirebaseReferralService();
  static std::shared_ptr<Morvane::FirebaseW::FirebaseConfigurationService>
  FirebaseConfigurationService();

  // Where services keep the files that must outlive the process (events waiting for the
  // network). Set once by the start of the binary; without it they are kept in memory.
  static void UseDataFolder(std::filesystem::path folder);
  // The folder set above; nothing while the store is kept in memory.
  static std::optional<std::filesystem::path> GetDataFolder() { return DataFolder(); }

 private:
  static std::shared_ptr<Platform::EventAnalyticsTransport> EventTransport();
  static std::shared_ptr<Platform::AppAnalyticsTransport> AppTransport();
  static std::shared_ptr<Platform::RemoteConfigSource> RemoteConfigSource();
  static std::optional<std::filesystem::path>& DataFolder();
};

}  // namespace Application::Core::Infra::Providers
