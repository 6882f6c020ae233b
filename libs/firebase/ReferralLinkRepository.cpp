/*
 * Keeps a single link text in the storage service under one fixed key.
 */
#include "libs/firebase/ReferralLinkRepository.h"

#include "libs/storage/StorageService.h"

namespace Morvane::FirebaseW {
namespace {
constexpr const char* kKey = "referral_link";
}

std::optional<std::string> ReferralLinkRepository::Get() {
  // Asking first lets a missing key give nullopt instead of a default text.
  if (!Storage::StorageService::Has(kKey)) return std::nullopt;
  return Storage::StorageService::GetString(kKey);
}

void ReferralLinkRepository::Save(const std::string& link) {
  Storage::StorageService::SaveString(kKey, link);
}

}  // namespace Morvane::FirebaseW
