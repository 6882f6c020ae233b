/*
 * Authenticate reports failure at once, before it returns; an empty callback is skipped.
 */
#include "platform/biometrics/DesktopBiometricPrompt.h"

namespace Platform {

void DesktopBiometricPrompt::Authenticate(const std::string&, Answer answer) {
  if (answer) answer(false, "no biometric sensor on this device");
}

}  // namespace Platform
