/*
 * Fetches the raw text of a stored document and files a copy of text that cannot be used. TryRead
 * calls StoredText first, which answers with nothing when the value is of another kind, and calls
 * KeepUnreadable itself when parsing or reading throws. Both routes thus end in KeepUnreadable,
 * which writes only under names derived from the key and leaves the key's own value alone.
 */
#include "libs/storage/StoredDocument.h"

#include "core/log/Log.h"
#include "libs/storage/StorageService.h"

namespace Morvane::Storage {

namespace {

const char* KindName(Platform::ValueKind kind) {
  switch (kind) {
    case Platform::ValueKind::String: return "text";
    case Platform::ValueKind::Int: return "an integer";
    case Platform::ValueKind::Float: return "a number";
  }
  return "another kind";
}

}  // namespace

std::optional<std::string> StoredDocument::StoredText(std::string_view key,
                                                      std::string_view absentText) {
  // The kind is looked up before the value because an absent key yields the default text, while a
  // wrong kind must yield nothing.
  const std::optional<Platform::ValueKind> kind = StorageService::KindOf(key);
  if (!kind) return std::string(absentText);
  if (*kind == Platform::ValueKind::String) return StorageService::GetString(key);
  KeepUnreadable(key, StorageService::GetAnyAsText(key),
                 std::string("it is stored as ") + KindName(*kind) + ", not as text");
  return std::nullopt;
}

StoredDocument::KeptAside StoredDocument::KeepUnreadable(std::string_view key,
                                                         std::string_view text,
                                                         std::string_view reason) {
  const std::string base = std::string(key) + ".unreadable";
  KeptAside aside{base, false, false};
  // With "notes.unreadable" and "notes.unreadable.2" holding other texts, the loop ends at the
  // free name "notes.unreadable.3".
  for (int number = 2; StorageService::Has(aside.key); ++number) {
    // Reading the same damaged document again must not pile up copies of it.
    if (StorageService::GetString(aside.key) == text) {
      aside.kept = true;
      return aside;
    }
    aside.key = base + "." + std::to_string(number);
  }
  // On failure `kept` stays false and `key` names the place that was tried.
  if (!StorageService::SaveString(aside.key, text)) {
    Platform::Log::Error("The stored document " + std::string(key) + " cannot be read (" +
                         std::string(reason) + ") and no copy could be kept as " + aside.key +
                         "; the original stays in place");
    return aside;
  }
  aside.kept = true;
  aside.isNew = true;
  Platform::Log::Warning("The stored document " + std::string(key) + " cannot be read (" +
                         std::string(reason) + "); it was kept as " + aside.key);
  return aside;
}

}  // namespace Morvane::Storage
