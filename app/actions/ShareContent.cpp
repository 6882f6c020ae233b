/*
 * Logs the event and returns the share stream unsubscribed, leaving its start to the caller.
 */
#include "app/actions/ShareContent.h"

namespace Application::Core::Actions::Feedback {

ShareContent::ShareContent(std::shared_ptr<Morvane::Share::ShareService> share,
                           std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : share_(std::move(share)), analytics_(std::move(analytics)) {}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> ShareContent::Execute(
    std::optional<std::string> text, const std::string& type) {
  analytics_->LogEvent("ua_share", Morvane::Utils::Properties().Set("content", type));
  // A missing text is passed on as std::nullopt, and no node is named, so the picture is of the
  // whole screen.
  return share_->Share(std::move(text), true);
}

}  // namespace Application::Core::Actions::Feedback
