#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "libs/feedback/AppRater.h"

namespace Morvane::Feedback {

// Writing to the makers, the store page for a review, and the occasional rating prompt.
// Every link goes through the URL opener of the platform; when nothing handles it, nothing
// further happens.
class FeedbackService {
 public:
  // What the service needs to know of the device and the build.
  struct Environment {
    std::string productName;
    std::string version;
    // "Android" on Android, "Linux" on the desktop.
    std::string platformName;
    std::function<std::string()> deviceId;
    // The store's details page with "{0}" where the app id goes.
    std::string storePageTemplate;
    std::function<void(const std::string& url)> openUrl;
    std::function<std::shared_ptr<AppRater>()> makeRater;
  };

  explicit FeedbackService(Environment environment);

  void Initialize(std::string email, std::string appId);

  // Opens a new mail to the support address with the version, platform and device id below
  // five empty lines, for the person to write above.
  void SendEmail() const;
  std::string EmailLink() const;
  // The store's details page of the app. Without an app id there is no page, and nothing opens.
  void ReviewApp() const;
  std::string StorePage() const;
  // Shows the rating prompt when ShouldShow says it is due; true when it was shown.
  bool RateApp(const AppRaterData& data) const;
  bool ShouldShow(int requiredScore, int score) const;

  // UTF-8 bytes other than letters, digits and "-_.~" as %XX, a space as "%20" (never "+").
  static std::string EncodeComponent(std::string_view text);

 private:
  Environment environment_;
  std::string email_;
  std::string appId_;
};

}  // namespace Morvane::Feedback
