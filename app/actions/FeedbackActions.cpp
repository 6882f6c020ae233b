/*
 * Logs the review event first, then hands over to the feedback service.
 */
#include "app/actions/FeedbackActions.h"

namespace Application::Core::Actions {

void ReviewApp::Execute() const {
  analytics_->LogEvent("ua_write_review", Morvane::Utils::Properties());
  feedback_->ReviewApp();
}

}  // namespace Application::Core::Actions
