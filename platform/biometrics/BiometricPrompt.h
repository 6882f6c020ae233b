#pragma once

#include <functional>
#include <string>

namespace Platform {

// The device's fingerprint or face check. Answers arrive later, on the main thread.
class BiometricPrompt {
 public:
  // success, and the device's message when it failed (shown to nobody, never logged with a code).
  using Answer = std::function<void(bool success, const std::string& message)>;

  virtual ~BiometricPrompt() = default;
  virtual bool CanAuthenticate() = 0;
  virtual void Authenticate(const std::string& title, Answer answer) = 0;
};

}  // namespace Platform
