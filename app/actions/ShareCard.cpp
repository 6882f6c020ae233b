/*
 * Logs the event, then starts a picture share of one node without text.
 */
#include "app/actions/ShareCard.h"

namespace Application::Core::Actions::Feedback {

ShareCard::ShareCard(std::shared_ptr<Morvane::Share::ShareService> share,
                     std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : share_(std::move(share)), analytics_(std::move(analytics)) {}

void ShareCard::Execute(const Engine::Node& transform) {
  analytics_->LogEvent("ua_share", Morvane::Utils::Properties().Set("content", "card"));
  // The service gets a pointer to the caller's node, not a copy, so ownership stays with the
  // caller.
  share_->Share(std::nullopt, true, &transform).Subscribe();
}

}  // namespace Application::Core::Actions::Feedback
