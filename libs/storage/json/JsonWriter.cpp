/*
 * Serialises a JSON tree to text and turns optional strings into JSON values.
 */
#include "libs/storage/json/JsonWriter.h"

namespace Morvane::Storage::Json {

std::string JsonWriter::Write(const nlohmann::ordered_json& document) {
  // Indent -1 selects the single-line form; false keeps non-ASCII characters unescaped.
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json JsonWriter::StringOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace Morvane::Storage::Json
