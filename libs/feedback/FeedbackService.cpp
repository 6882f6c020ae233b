/*
 * Builds the mail and store links and decides when the rating prompt is due. The links are put
 * together from the Environment and the values given to Initialize, so that call must come before
 * the links are used. RateApp relies on ShouldShow, which keeps its running score in
 * AppRaterRepository, and then asks the rater for the prompt.
 */
#include "libs/feedback/FeedbackService.h"

#include <cctype>

#include "core/log/Log.h"
#include "libs/feedback/AppRaterRepository.h"

namespace Morvane::Feedback {

FeedbackService::FeedbackService(Environment environment) : environment_(std::move(environment)) {}

void FeedbackService::Initialize(std::string email, std::string appId) {
  email_ = std::move(email);
  appId_ = std::move(appId);
}

// Spaces are first written as "+", as form encoding does, and every "+" then becomes "%20": a
// "+" of the text itself was already "%2B", so only spaces change.
std::string FeedbackService::EncodeComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string plus;
  // Unsigned, because std::isalnum is undefined for negative values and the shift below must give
  // an index from 0 to 15.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      plus += static_cast<char>(c);
    } else if (c == ' ') {
      plus += '+';
    } else {
      plus += '%';
      // High half first: the byte 0xC3 gives indexes 12 and 3, so it is written "%C3".
      plus += kHex[c >> 4];
      plus += kHex[c & 0xF];
    }
  }
  std::string encoded;
  for (char c : plus) encoded += c == '+' ? std::string("%20") : std::string(1, c);
  return encoded;
}

std::string FeedbackService::EmailLink() const {
  const std::string subject = environment_.productName + " Feedback";
  // The device id is optional; without a provider its line in the mail stays blank.
  const std::string deviceId = environment_.deviceId ? environment_.deviceId() : "";
  const std::string body = "\n\n\n\n\nVersion: " + environment_.version +
                           "\nPlatform: " + environment_.platformName + "\nDevice ID: " + deviceId;
  return "mailto:" + email_ + "?subject=" + EncodeComponent(subject) +
         "&body=" + EncodeComponent(body);
}

void FeedbackService::SendEmail() const {
  if (environment_.openUrl) environment_.openUrl(EmailLink());
}

std::string FeedbackService::StorePage() const {
  if (appId_.empty()) return "";
  std::string page = environment_.storePageTemplate;
  const size_t at = page.find("{0}");
  // A template without the marker is used as it stands.
  if (at == std::string::npos) return page;
  return page.replace(at, 3, appId_);
}

void FeedbackService::ReviewApp() const {
  const std::string page = StorePage();
  if (page.empty()) {
    Platform::Log::Warning("No store page to open: the store app id is not set.");
    return;
  }
  if (environment_.openUrl) environment_.openUrl(page);
}

// Asking changes the stored score, so each call counts as one more event. With 10 required and 4
// added each time, the sums are 4, 8 and 12; the third call returns true and the score restarts at
// 0, dropping the extra 2.
bool FeedbackService::ShouldShow(int requiredScore, int score) const {
  if (AppRaterRepository::HasRated()) return false;
  const int sum = AppRaterRepository::GetScore() + score;
  // Saved before the comparison so that a sum still too low carries over to the next call.
  AppRaterRepository::SetScore(sum);
  if (sum < requiredScore) return false;
  AppRaterRepository::SetScore(0);
  return true;
}

bool FeedbackService::RateApp(const AppRaterData& data) const {
  if (!ShouldShow(data.RequiredScore, data.Score)) return false;
  // Without a factory the desktop rater is used, which shows nothing, yet the result is still true
  // and the score has been reset.
  std::shared_ptr<AppRater> rater =
      environment_.makeRater ? environment_.makeRater() : std::make_shared<AppRaterDesktop>();
  rater->Show();
  return true;
}

}  // namespace Morvane::Feedback
