#pragma once

#include <string>
#include <string_view>

namespace Application::Core::Domain::Passcode {

// The passcode lock's stored values. The passcode and the recovery code are kept only in their
// protected form (Platform::PasswordHash), so they can be checked but never read back; a value
// stored in plain by an earlier version is still accepted once and then replaced.
//
// Saving or checking a code hashes it, which takes about a tenth of a second: screens reach these
// through actions that run the hashing off the frame loop (ReadCodes, then Upgrade). Main thread
// only, like the store beneath it.
class PasscodeRepository {
 public:
  static constexpr const char* kEnabledKey = "passcode_enabled";
  static constexpr const char* kBiometricsKey = "biometrics_enabled";
  static constexpr const char* kEmailKey = "passcode_email";
  static constexpr const char* kOriginalKey = "passcode_original";
  static constexpr const char* kRecoveryKey = "passcode_recovery";

  bool SetPasscodeEnable(bool enabled);
  bool IsPasscodeEnabled() const;
  bool SetBiometricsEnable(bool enabled);
  bool IsBiometricsEnabled() const;
  std::string GetRecoveryEmail() const;
  bool SaveRecoveryEmail(std::string_view email);

  // Store the protected form of the code; false when it did not reach the disk.
  bool SavePasscodeOriginal(std::string_view passcode);
  bool SavePasscodeRecovery(std::string_view code);
  bool ClearPasscodeRecovery();
  bool HasPasscodeOriginal() const;

  // Whether the typed code matches; a plain stored value that matches is replaced by its
  // protected form. These hash on the calling thread.
  bool CheckPasscodeOriginal(std::string_view passcode);
  bool CheckPasscodeRecovery(std::string_view code);

  // The stored values as they are, for a check that runs on another thread.
  struct StoredCodes {
    std::string original;
    std::string recovery;
  };
  StoredCodes ReadCodes() const;
  // Replaces a plain stored value with `protectedForm`, unless the value changed since it was
  // read as `seen` (a save on another screen wins).
  bool Upgrade(const char* key, std::string_view seen, std::string_view protectedForm);
  // Stores a protected form made on another thread.
  bool StoreProtected(const char* key, std::string_view protectedForm);

 private:
  bool Check(const char* key, std::string_view code);
};

}  // namespace Application::Core::Domain::Passcode
