/*
 * Records the share as an event first, then starts sharing the signed text.
 */
#include "app/actions/ShareJournal.h"

namespace Application::Core::Actions::Feedback {

ShareJournal::ShareJournal(std::shared_ptr<Morvane::Share::ShareService> share,
                           std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : share_(std::move(share)), analytics_(std::move(analytics)) {}

void ShareJournal::Execute(const std::string& content) {
  analytics_->LogEvent("ua_share", Morvane::Utils::Properties().Set("content", "journal"));
  // Subscribe is given no handlers, so Execute returns without reporting how the share went.
  share_->Share(content + "\n\n#Tidewell\n", false).Subscribe();
}

}  // namespace Application::Core::Actions::Feedback
