/*
 * Verifies a typed code against both stored codes and upgrades a matched one that is still plain.
 * Execute reads the stored values, the `work` lambda fills an Outcome from copies of them, and the
 * mapped step writes the upgrades, logs the event and yields the answer. The lambda touches
 * neither the repository nor the analytics.
 */
#include "app/actions/passcode/Login.h"

#include "app/domain/passcode/OffFrame.h"
#include "libs/utils/Properties.h"
#include "platform/passwordhash/PasswordHash.h"

namespace Application::Core::Actions::Passcode {
namespace {

using Domain::Passcode::PasscodeRepository;
using Platform::PasswordHash;

// Carries the results from `work` to the mapped step. Both flags are true when the typed code
// matches both stored values.
struct Outcome {
  bool recovery = false;
  bool original = false;
  // The protected forms that replace matched plain values; empty when none is due.
  std::string recoveryUpgrade;
  std::string originalUpgrade;
};

// Protects the typed code only after a match, when it is known to be the stored one. An already
// protected value gives an empty string, so nothing is written.
std::string UpgradeFor(const std::string& stored, bool matched, const std::string& code) {
  return matched && !PasswordHash::IsProtected(stored) ? PasswordHash::Protect(code)
                                                       : std::string();
}

}  // namespace

Login::Login(std::shared_ptr<PasscodeRepository> repository,
             std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : repository_(std::move(repository)), analytics_(std::move(analytics)) {}

Morvane::Reactivex::Observable<bool> Login::Execute(const std::string& passcode) {
  const PasscodeRepository::StoredCodes codes = repository_->ReadCodes();
  auto work = [codes, passcode] {
    Outcome outcome;
    outcome.recovery = PasswordHash::Verify(codes.recovery, passcode);
    // Checked even when the recovery code has matched, so one login can upgrade both values.
    outcome.original = PasswordHash::Verify(codes.original, passcode);
    outcome.recoveryUpgrade = UpgradeFor(codes.recovery, outcome.recovery, passcode);
    outcome.originalUpgrade = UpgradeFor(codes.original, outcome.original, passcode);
    return outcome;
  };
  return Domain::Passcode::OffFrame<Outcome>(work).Map(
      [repository = repository_, analytics = analytics_, codes](const Outcome& outcome) {
        if (!outcome.recoveryUpgrade.empty()) {
          // The value that was read goes along with its replacement, so the upgrade is tied to the
          // value that was verified.
          repository->Upgrade(PasscodeRepository::kRecoveryKey, codes.recovery,
                              outcome.recoveryUpgrade);
        }
        if (!outcome.originalUpgrade.empty()) {
          repository->Upgrade(PasscodeRepository::kOriginalKey, codes.original,
                              outcome.originalUpgrade);
        }
        const bool success = outcome.recovery || outcome.original;
        // The recovery code takes precedence when both match; a failed login is logged with an
        // empty method.
        const char* method = outcome.recovery   ? "recovery_passcode"
                             : outcome.original ? "original_passcode"
                                                : "";
        if (analytics) {
          analytics->LogEvent(
              "login", Morvane::Utils::Properties().Set("success", success).Set("method", method));
        }
        return success;
      });
}

}  // namespace Application::Core::Actions::Passcode
