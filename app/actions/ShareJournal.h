#pragma once

#include <memory>
#include <string>

#include "libs/analytics/AnalyticsService.h"
#include "libs/share/ShareService.h"

namespace Application::Core::Actions::Feedback {

// Shares the journal's text, signed with the app's hashtag, as text only.
class ShareJournal {
 public:
  ShareJournal(std::shared_ptr<Morvane::Share::ShareService> share,
               std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  // Logs "ua_share" with content "journal" and shares `content`, a line break, an empty line,
  // "#Tidewell" and a line break. The share runs by itself.
  void Execute(const std::string& content);

 private:
  std::shared_ptr<Morvane::Share::ShareService> share_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Actions::Feedback
