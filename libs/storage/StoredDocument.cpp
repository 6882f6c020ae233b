#include "libs/storage/StoredDocument.h"

#include "libs/storage/StorageService.h"
#include "platform/log/Log.h"

namespace Morvane::Storage {

std::string StoredDocument::StoredText(std::string_view key, std::string_view absentText) {
  return StorageService::GetString(key, absentText);
}

std::string StoredDocument::KeepUnreadable(std::string_view key, std::string_view text,
                                           std::string_view reason) {
  const std::string base = std::string(key) + ".unreadable";
  std::string aside = base;
  for (int number = 2; StorageService::Has(aside); ++number) {
    // Reading the same damaged document again must not pile up copies of it.
    if (StorageService::GetString(aside) == text) return aside;
    aside = base + "." + std::to_string(number);
  }
  StorageService::SaveString(aside, text);
  Platform::Log::Warning("The stored document " + std::string(key) + " cannot be read (" +
                         std::string(reason) + "); it was kept as " + aside);
  return aside;
}

}  // namespace Morvane::Storage
