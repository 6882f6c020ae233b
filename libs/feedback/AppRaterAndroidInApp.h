#pragma once

#include <memory>

#include "libs/feedback/AppRater.h"
#include "libs/feedback/InAppReviewService.h"

namespace Morvane::Feedback {

// The in-app review prompt on Android: prepare a review flow, then launch it. Errors are logged
// with their code; nothing is shown to the person and nothing is retried. Made anew for each
// rating request; the prepared information lives only between the two steps.
class AppRaterAndroidInApp : public AppRater,
                             public std::enable_shared_from_this<AppRaterAndroidInApp> {
 public:
  explicit AppRaterAndroidInApp(std::shared_ptr<InAppReviewService> reviewManager);

  void Show() override;

 private:
  void Launch();

  std::shared_ptr<InAppReviewService> reviewManager_;
  std::shared_ptr<InAppReviewService::ReviewInfo> reviewInfo_;
};

}  // namespace Morvane::Feedback
