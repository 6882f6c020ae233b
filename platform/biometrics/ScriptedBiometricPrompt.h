#pragma once

#include <string>
#include <vector>

#include "platform/biometrics/BiometricPrompt.h"

namespace Platform {

// A stand-in for tests: it can or cannot authenticate as told, keeps the titles it was asked to
// show, and holds each answer until the test calls Succeed or Fail.
class ScriptedBiometricPrompt final : public BiometricPrompt {
 public:
  explicit ScriptedBiometricPrompt(bool canAuthenticate) : canAuthenticate_(canAuthenticate) {}

  bool CanAuthenticate() override { return canAuthenticate_; }
  void Authenticate(const std::string& title, Answer answer) override;

  bool IsWaiting() const { return static_cast<bool>(pending_); }
  void Succeed();
  void Fail(const std::string& message);
  const std::vector<std::string>& Titles() const { return titles_; }

 private:
  bool canAuthenticate_;
  Answer pending_;
  std::vector<std::string> titles_;
};

}  // namespace Platform
