/*
 * Authenticate parks one answer, replacing any still waiting, and Succeed or Fail delivers it;
 * with none waiting they do nothing.
 */
#include "platform/biometrics/ScriptedBiometricPrompt.h"

#include <utility>

namespace Platform {

void ScriptedBiometricPrompt::Authenticate(const std::string& title, Answer answer) {
  titles_.push_back(title);
  pending_ = std::move(answer);
}

void ScriptedBiometricPrompt::Succeed() {
  // Emptying pending_ before the call lets the answer start another Authenticate without losing
  // its new callback.
  if (Answer answer = std::exchange(pending_, nullptr)) answer(true, "");
}

void ScriptedBiometricPrompt::Fail(const std::string& message) {
  if (Answer answer = std::exchange(pending_, nullptr)) answer(false, message);
}

}  // namespace Platform
