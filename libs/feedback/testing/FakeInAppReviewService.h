#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/feedback/InAppReviewService.h"

namespace Morvane::Feedback::Testing {

// Answers each step with the error codes it is given; the answers wait in `pending` until the
// test runs them, as the platform answers later on the main thread.
class FakeInAppReviewService : public InAppReviewService {
 public:
  int prepareError = 0;
  int launchError = 0;
  int launches = 0;
  std::vector<std::function<void()>> pending;

  void RequestReviewFlow(std::function<void(int, std::shared_ptr<ReviewInfo>)> done) override {
    const int error = prepareError;
    pending.push_back(
        [done, error] { done(error, error == 0 ? std::make_shared<ReviewInfo>() : nullptr); });
  }
  void LaunchReviewFlow(std::shared_ptr<ReviewInfo>, std::function<void(int)> done) override {
    ++launches;
    const int error = launchError;
    pending.push_back([done, error] { done(error); });
  }
  // Runs every answer waiting, and those they cause.
  void Answer() {
    while (!pending.empty()) {
      std::function<void()> next = std::move(pending.front());
      pending.erase(pending.begin());
      next();
    }
  }
};

}  // namespace Morvane::Feedback::Testing
