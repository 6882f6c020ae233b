/*
 * Runs the review prompt as two chained asynchronous steps. Show requests the review information,
 * its callback stores it in reviewInfo_, and Launch takes it from there to start the flow.
 */
#include "libs/feedback/AppRaterAndroidInApp.h"

#include <string>

#include "core/log/Log.h"

namespace Morvane::Feedback {

AppRaterAndroidInApp::AppRaterAndroidInApp(std::shared_ptr<InAppReviewService> reviewManager)
    : reviewManager_(std::move(reviewManager)) {}

// The rater keeps itself alive until its second step has run.
void AppRaterAndroidInApp::Show() {
  // Needs the rater to be owned by a shared_ptr already; otherwise shared_from_this throws.
  std::shared_ptr<AppRaterAndroidInApp> self = shared_from_this();
  reviewManager_->RequestReviewFlow(
      [self](int errorCode, std::shared_ptr<InAppReviewService::ReviewInfo> info) {
        if (errorCode != 0) {
          Platform::Log::Error("In-app review could not be prepared: error " +
                               std::to_string(errorCode));
        } else {
          self->reviewInfo_ = std::move(info);
        }
        // Runs after a failed request too, where the empty reviewInfo_ makes Launch log and stop.
        self->Launch();
      });
}

void AppRaterAndroidInApp::Launch() {
  if (!reviewInfo_) {
    Platform::Log::Error("Android App Rater was not prepared.");
    return;
  }
  // Emptying the field makes the information single-use: another Launch needs a new request.
  std::shared_ptr<InAppReviewService::ReviewInfo> info = std::move(reviewInfo_);
  reviewInfo_.reset();
  reviewManager_->LaunchReviewFlow(std::move(info), [](int errorCode) {
    if (errorCode != 0)
      Platform::Log::Error("In-app review could not be launched: error " +
                           std::to_string(errorCode));
  });
}

}  // namespace Morvane::Feedback
