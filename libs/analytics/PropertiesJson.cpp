/*
 * Maps property values to JSON with one visitor, which Object() applies to each entry, and turns
 * the result into text.
 */
#include "libs/analytics/PropertiesJson.h"

namespace Morvane::Analytics {

nlohmann::ordered_json PropertiesJson::Value(const Utils::Properties::Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::ordered_json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Utils::DateTime>) {
          return Utils::ToUnixSeconds(v);
        } else {
          return v;
        }
      },
      value);
}

nlohmann::ordered_json PropertiesJson::Object(const Utils::Properties& properties) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : properties) json[key] = Value(value);
  return json;
}

std::string PropertiesJson::Dump(const nlohmann::ordered_json& json) {
  // An indent of -1 keeps the text on one line, and invalid UTF-8 is replaced by U+FFFD where the
  // default handler would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Morvane::Analytics
