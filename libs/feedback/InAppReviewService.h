#pragma once

#include <functional>
#include <memory>

namespace Morvane::Feedback {

// The phone's in-app review service (Google Play's on Android). Both steps report on the main
// thread; an error code of 0 means none.
class InAppReviewService {
 public:
  // What a prepared flow hands to its launch; opaque to the app.
  class ReviewInfo {
   public:
    virtual ~ReviewInfo() = default;
  };

  virtual ~InAppReviewService() = default;
  virtual void RequestReviewFlow(
      std::function<void(int errorCode, std::shared_ptr<ReviewInfo> info)> done) = 0;
  virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info,
                                std::function<void(int errorCode)> done) = 0;
};

}  // namespace Morvane::Feedback
