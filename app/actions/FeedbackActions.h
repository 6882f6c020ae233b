#pragma once

#include <memory>

#include "libs/analytics/AnalyticsService.h"
#include "libs/feedback/FeedbackService.h"

// The feedback mail, the store review and the rating prompt, as the screens reach them.
namespace Application::Core::Actions {

// Opens a prepared mail to the support address. The settings screen and the news screen's
// feedback button both run this.
class SendEmail {
 public:
  explicit SendEmail(std::shared_ptr<Morvane::Feedback::FeedbackService> feedback)
      : feedback_(std::move(feedback)) {}
  void Execute() const { feedback_->SendEmail(); }

 private:
  std::shared_ptr<Morvane::Feedback::FeedbackService> feedback_;
};

// Logs "ua_write_review", then opens the app's store page.
class ReviewApp {
 public:
  ReviewApp(std::shared_ptr<Morvane::Feedback::FeedbackService> feedback,
            std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
      : feedback_(std::move(feedback)), analytics_(std::move(analytics)) {}
  void Execute() const;

 private:
  std::shared_ptr<Morvane::Feedback::FeedbackService> feedback_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

// Adds `score` towards the rating prompt (due at 1) and shows it when due; true when shown.
class RateApp {
 public:
  static constexpr int kRequiredScore = 1;

  explicit RateApp(std::shared_ptr<Morvane::Feedback::FeedbackService> feedback)
      : feedback_(std::move(feedback)) {}
  bool Execute(int score) const { return feedback_->RateApp({kRequiredScore, score}); }

 private:
  std::shared_ptr<Morvane::Feedback::FeedbackService> feedback_;
};

}  // namespace Application::Core::Actions
