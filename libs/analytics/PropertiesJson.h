#pragma once

#include <nlohmann/json.hpp>

#include "libs/utils/Properties.h"

namespace Morvane::Analytics {

// Properties as the event-analytics service takes them: strings, bools and numbers as they
// are, a date as whole Unix seconds, a string list as an array.
class PropertiesJson {
 public:
  static nlohmann::ordered_json Value(const Utils::Properties::Value& value);
  static nlohmann::ordered_json Object(const Utils::Properties& properties);
  static std::string Dump(const nlohmann::ordered_json& json);
};

}  // namespace Morvane::Analytics
