#pragma once

#include <memory>
#include <string>

#include "libs/analytics/AnalyticsService.h"
#include "libs/share/ShareService.h"

namespace Application::Core::Actions::Feedback {

// Shares a message about the app with its link, as text only.
class ShareApp {
 public:
  // `shareLink`: the app's web address from the settings; the shared link is its "/app" page.
  ShareApp(std::shared_ptr<Morvane::Share::ShareService> share,
           std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics, std::string shareLink);

  // Logs "ua_share" with content "app" and shares the localised "share_app_message", a line
  // break, the link and a line break. The share runs by itself.
  void Execute();

 private:
  std::shared_ptr<Morvane::Share::ShareService> share_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
  std::string link_;
};

}  // namespace Application::Core::Actions::Feedback
