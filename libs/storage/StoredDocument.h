#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Storage {

// Reading a repository's JSON document without ever throwing the user's words away. When the
// stored text cannot be read (damaged, or stored as a number instead of text), it is first
// copied under the key with the suffix ".unreadable" (".unreadable.2", ".3" ... when an earlier,
// different copy is already kept there) and logged; only then does the reader go on with its
// default. The damaged original is left in place: it disappears only when the repository next
// writes the document.
class StoredDocument {
 public:
  // Where an unreadable text went.
  struct KeptAside {
    // The key the copy is under, or would have been under.
    std::string key;
    // The copy is in the store, made now or by an earlier reading of the same text.
    bool kept = false;
    // This call made the copy (false when the same text was already kept).
    bool isNew = false;
  };

  // Parses the text under `key` (`absentText` when the key is absent) and hands the document to
  // `read`, which may throw Json::JsonParseError when a record has the wrong shape. On a parse
  // error the text is kept aside and `fallback` is returned.
  //
  //   auto contacts = StoredDocument::Read("contacts", "[]", ReadContacts, std::vector<Contact>{});
  template <typename T, typename Reader>
  static T Read(std::string_view key, std::string_view absentText, Reader&& read, T fallback);
  // Read without a fallback: nothing when the document could not be read (it was kept aside).
  template <typename T, typename Reader>
  static std::optional<T> TryRead(std::string_view key, std::string_view absentText, Reader&& read);

  // The text under `key`, `absentText` when the key is absent; nothing when the key holds a
  // value of another kind, which has then been kept aside as text.
  static std::optional<std::string> StoredText(std::string_view key, std::string_view absentText);

  // Keeps `text` aside under the key's ".unreadable" name and logs why; a copy of the same text
  // already kept is not repeated. When the copy cannot be written (a full disk) that is logged
  // as it is, and the caller must leave the original in place.
  static KeptAside KeepUnreadable(std::string_view key, std::string_view text,
                                  std::string_view reason);
};

template <typename T, typename Reader>
std::optional<T> StoredDocument::TryRead(std::string_view key, std::string_view absentText,
                                         Reader&& read) {
  const std::optional<std::string> text = StoredText(key, absentText);
  if (!text) return std::nullopt;
  try {
    const Json::JsonDocument document = Json::JsonDocument::Parse(*text);
    return std::forward<Reader>(read)(document);
  } catch (const Json::JsonParseError& error) {
    KeepUnreadable(key, *text, error.what());
    return std::nullopt;
  }
}

template <typename T, typename Reader>
T StoredDocument::Read(std::string_view key, std::string_view absentText, Reader&& read,
                       T fallback) {
  std::optional<T> value = TryRead<T>(key, absentText, std::forward<Reader>(read));
  return value ? std::move(*value) : std::move(fallback);
}

}  // namespace Morvane::Storage
