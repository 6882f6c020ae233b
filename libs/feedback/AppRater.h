#pragma once

namespace Morvane::Feedback {

// The platform's in-app rating prompt. Whether the person rates is never reported back.
class AppRater {
 public:
  virtual ~AppRater() = default;
  virtual void Show() = 0;
};

// What FeedbackService::RateApp weighs: the score to add and the sum that makes the prompt due.
struct AppRaterData {
  int RequiredScore = 0;
  int Score = 0;
};

// The desktop, like iOS, has no in-app rating prompt: nothing is shown.
class AppRaterDesktop : public AppRater {
 public:
  void Show() override {}
};

}  // namespace Morvane::Feedback
