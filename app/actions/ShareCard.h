#pragma once

#include <memory>

#include "libs/analytics/AnalyticsService.h"
#include "libs/share/ShareService.h"

namespace Application::Core::Actions::Feedback {

// Shares a picture of one element of the screen (the communication card), without text.
class ShareCard {
 public:
  ShareCard(std::shared_ptr<Morvane::Share::ShareService> share,
            std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  // Logs "ua_share" with content "card"; the capture is taken at the end of this frame, so
  // `transform` must live until then. The share runs by itself.
  void Execute(const Engine::Node& transform);

 private:
  std::shared_ptr<Morvane::Share::ShareService> share_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Actions::Feedback
