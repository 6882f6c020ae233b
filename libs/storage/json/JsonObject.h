#pragma once

#include <simdjson.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonValue.h"

namespace Morvane::Storage::Json {

// An object inside a parsed JsonDocument; valid only while that document lives.
//
// The getters follow the rule for stored records: a member that is missing (or null) takes its
// zero value (0, false, an absent string, an empty list), members nobody asks for are ignored,
// and a member that is present with another type throws JsonParseError naming the member.
class JsonObject {
 public:
  explicit JsonObject(simdjson::dom::object object) : object_(object) {}

  bool Has(std::string_view name) const;
  // The member as it stands, null included; nullopt when it is missing.
  std::optional<JsonValue> Find(std::string_view name) const;

  std::int64_t GetInt64(std::string_view name) const;
  // Throws JsonParseError when the integer does not fit in 32 bits.
  std::int32_t GetInt32(std::string_view name) const;
  double GetDouble(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  std::optional<std::string> GetString(std::string_view name) const;
  std::string GetStringOr(std::string_view name, std::string_view fallback) const;
  std::vector<std::string> GetStrings(std::string_view name) const;
  std::optional<JsonObject> GetObject(std::string_view name) const;
  std::optional<JsonArray> GetArray(std::string_view name) const;

 private:
  // The member unless it is missing or null.
  std::optional<JsonValue> Present(std::string_view name) const;

  simdjson::dom::object object_;
};

}  // namespace Morvane::Storage::Json
