#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Storage {

// Reading a repository's JSON document without ever throwing the user's words away. When the
// stored text cannot be read, it is first copied under the key with the suffix ".unreadable"
// (".unreadable.2", ".3" ... when an earlier, different copy is already kept there) and logged;
// only then does the reader go on with its default. The damaged original is left in place:
// it disappears only when the repository next writes the document.
class StoredDocument {
 public:
  // Parses the text under `key` (`absentText` when the key is absent) and hands the document to
  // `read`, which may throw Json::JsonParseError when a record has the wrong shape. On a parse
  // error the text is kept aside and `fallback` is returned.
  //
  //   auto contacts = StoredDocument::Read("contacts", "[]", ReadContacts, std::vector<Contact>{});
  template <typename T, typename Reader>
  static T Read(std::string_view key, std::string_view absentText, Reader&& read, T fallback);

  // Keeps `text` aside under the key's ".unreadable" name and logs why; a copy of the same text
  // already kept is not repeated. Returns the key the text is kept under.
  static std::string KeepUnreadable(std::string_view key, std::string_view text,
                                    std::string_view reason);

 private:
  static std::string StoredText(std::string_view key, std::string_view absentText);
};

template <typename T, typename Reader>
T StoredDocument::Read(std::string_view key, std::string_view absentText, Reader&& read,
                       T fallback) {
  const std::string text = StoredText(key, absentText);
  try {
    const Json::JsonDocument document = Json::JsonDocument::Parse(text);
    return std::forward<Reader>(read)(document);
  } catch (const Json::JsonParseError& error) {
    KeepUnreadable(key, text, error.what());
    return fallback;
  }
}

}  // namespace Morvane::Storage
