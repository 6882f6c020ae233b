#pragma once

#include "platform/biometrics/BiometricPrompt.h"

namespace Platform {

// A desktop has no fingerprint or face check of its own: it says it cannot authenticate, so the
// passcode keypad is the only way in.
class DesktopBiometricPrompt final : public BiometricPrompt {
 public:
  bool CanAuthenticate() override { return false; }
  void Authenticate(const std::string& title, Answer answer) override;
};

}  // namespace Platform
