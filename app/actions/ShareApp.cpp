/*
 * Prepares the page link once at construction, then on each run logs the event and shares the
 * localised message with that link.
 */
#include "app/actions/ShareApp.h"

#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Actions::Feedback {

namespace {

// Trailing slashes are dropped so that the join has exactly one: "host", "host/" and "host//" all
// give "host/app".
std::string AppPage(std::string link) {
  while (!link.empty() && link.back() == '/') link.pop_back();
  return link + "/app";
}

}  // namespace

ShareApp::ShareApp(std::shared_ptr<Morvane::Share::ShareService> share,
                   std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics,
                   std::string shareLink)
    : share_(std::move(share)),
      analytics_(std::move(analytics)),
      link_(AppPage(std::move(shareLink))) {}

void ShareApp::Execute() {
  // Logged before the share starts, so the event counts attempts, not completed shares.
  analytics_->LogEvent("ua_share", Morvane::Utils::Properties().Set("content", "app"));
  const std::string text =
      Morvane::Localizations::LocalizationService::GetText("share_app_message") + "\n" + link_ +
      "\n";
  share_->Share(text, false).Subscribe();
}

}  // namespace Application::Core::Actions::Feedback
