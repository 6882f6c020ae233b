#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Morvane::Storage::Json {

// Writes stored documents as compact JSON: no spaces or line breaks, object members in the
// order they were added (ordered_json), dates as 64-bit integers.
class JsonWriter {
 public:
  // Invalid UTF-8 in a string (a cut-off character pasted into a note, say) is written as
  // U+FFFD instead of failing, so a save never loses the whole document over one character.
  static std::string Write(const nlohmann::ordered_json& document);

  // An absent string is written as null.
  static nlohmann::ordered_json StringOrNull(const std::optional<std::string>& text);
};

}  // namespace Morvane::Storage::Json
