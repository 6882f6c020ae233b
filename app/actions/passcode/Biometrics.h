#pragma once

#include <memory>

#include "core/reactivex/Observable.h"
#include "libs/analytics/AnalyticsService.h"
#include "platform/biometrics/BiometricPrompt.h"

namespace Application::Core::Actions::Passcode {

// Asks the device's fingerprint or face check to let the person in. Completes at once without a
// value when the device cannot check; otherwise emits whether the check passed, logged as a
// "login" event with the method "biometrics".
class Biometrics {
 public:
  static constexpr const char* kPromptTitle = "Authentication";

  Biometrics(std::shared_ptr<Platform::BiometricPrompt> prompt,
             std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics);

  Morvane::Reactivex::Observable<bool> Execute();

 private:
  std::shared_ptr<Platform::BiometricPrompt> prompt_;
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
};

}  // namespace Application::Core::Actions::Passcode
