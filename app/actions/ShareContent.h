#pragma once

#include <memory>
#include <optional>
#include <string>

#include "libs/analytics/AnalyticsService.h"
#include "libs/share/ShareService.h"

namespace Application::Core::Actions::Feedback {

// Shares a picture of the whole screen, with a text when there is one: the counter, the
// statistics, a story, a game or a quote.
class ShareContent {
 public:
  ShareContent(std::shared_ptr<Morvane::Share::ShareService> share,
               std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  // Logs "ua_share" with content `type` at once, even if the stream is never subscribed; the
  // caller subscribes, so it can hide its buttons until the capture is taken.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> Execute(std::optional<std::string> text,
                                                                   const std::string& type);

 private:
  std::shared_ptr<Morvane::Share::ShareService> share_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Actions::Feedback
