/*
 * Reads and writes the lock's switches, recovery address and two codes as separate values in
 * StorageService, holding nothing in the object, so every instance sees the same state. A code can
 * take two routes. The direct one hashes on the calling thread: the Save methods protect and
 * store, the Check methods verify. The split one lets a caller hash elsewhere: ReadCodes first,
 * then Upgrade or StoreProtected with the finished form.
 */
#include "app/domain/passcode/PasscodeRepository.h"

#include "libs/storage/StorageService.h"
#include "platform/passwordhash/PasswordHash.h"

namespace Application::Core::Domain::Passcode {

using Morvane::Storage::StorageService;
using Platform::PasswordHash;

bool PasscodeRepository::SetPasscodeEnable(bool enabled) {
  return StorageService::SaveBool(kEnabledKey, enabled);
}

bool PasscodeRepository::IsPasscodeEnabled() const {
  return StorageService::GetBool(kEnabledKey, false);
}

bool PasscodeRepository::SetBiometricsEnable(bool enabled) {
  return StorageService::SaveBool(kBiometricsKey, enabled);
}

bool PasscodeRepository::IsBiometricsEnabled() const {
  return StorageService::GetBool(kBiometricsKey, false);
}

std::string PasscodeRepository::GetRecoveryEmail() const {
  return StorageService::GetString(kEmailKey, "");
}

bool PasscodeRepository::SaveRecoveryEmail(std::string_view email) {
  return StorageService::SaveString(kEmailKey, email);
}

bool PasscodeRepository::SavePasscodeOriginal(std::string_view passcode) {
  return StoreProtected(kOriginalKey, PasswordHash::Protect(passcode));
}

bool PasscodeRepository::SavePasscodeRecovery(std::string_view code) {
  return StoreProtected(kRecoveryKey, PasswordHash::Protect(code));
}

bool PasscodeRepository::ClearPasscodeRecovery() {
  return StorageService::SaveString(kRecoveryKey, "");
}

// Asks only whether something is stored, in plain or protected form, so it costs no hashing.
bool PasscodeRepository::HasPasscodeOriginal() const {
  return !StorageService::GetString(kOriginalKey, "").empty();
}

bool PasscodeRepository::CheckPasscodeOriginal(std::string_view passcode) {
  return Check(kOriginalKey, passcode);
}

bool PasscodeRepository::CheckPasscodeRecovery(std::string_view code) {
  return Check(kRecoveryKey, code);
}

PasscodeRepository::StoredCodes PasscodeRepository::ReadCodes() const {
  return {StorageService::GetString(kOriginalKey, ""), StorageService::GetString(kRecoveryKey, "")};
}

// The value read as `seen` may be out of date once the hashing is done, so it is compared again
// right before the write. False means either that the value had changed or that the write failed.
bool PasscodeRepository::Upgrade(const char* key, std::string_view seen,
                                 std::string_view protectedForm) {
  if (StorageService::GetString(key, "") != seen) return false;
  return StoreProtected(key, protectedForm);
}

bool PasscodeRepository::StoreProtected(const char* key, std::string_view protectedForm) {
  return StorageService::SaveString(key, protectedForm);
}

bool PasscodeRepository::Check(const char* key, std::string_view code) {
  const std::string stored = StorageService::GetString(key, "");
  if (!PasswordHash::Verify(stored, code)) return false;
  // Runs only after a match, since otherwise a wrong code would replace the real one. The result
  // of the write does not change the answer: a plain value that stays behind is tried again at the
  // next match.
  if (!PasswordHash::IsProtected(stored)) StoreProtected(key, PasswordHash::Protect(code));
  return true;
}

}  // namespace Application::Core::Domain::Passcode
