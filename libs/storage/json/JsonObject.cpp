/*
 * Looks members up by name and converts them to C++ types. The typed getters pass, directly or
 * through GetString, through Present, which folds null into missing, and then ReadMember, which
 * supplies the zero value or runs the conversion. Has and Find skip that folding, so a null member
 * still counts as there. Objects and arrays come back as views into the document, while strings
 * and numbers are copies.
 */
#include "libs/storage/json/JsonObject.h"

#include <limits>

#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Storage::Json {
namespace {

// Reads a present member, putting its name in front of a type error.
template <typename T, typename Read>
T ReadMember(std::string_view name, const std::optional<JsonValue>& member, T zero, Read read) {
  if (!member) return zero;
  try {
    return read(*member);
  } catch (const JsonParseError& error) {
    // A number inside the list "tags" surfaces as: member "tags": expected a string.
    throw JsonParseError("member \"" + std::string(name) + "\": " + error.what());
  }
}

}  // namespace

bool JsonObject::Has(std::string_view name) const { return Find(name).has_value(); }

std::optional<JsonValue> JsonObject::Find(std::string_view name) const {
  simdjson::dom::element element;
  // at_key matches names exactly, case included, and any lookup error counts as missing.
  if (object_.at_key(name).get(element) != simdjson::SUCCESS) return std::nullopt;
  return JsonValue(element);
}

std::optional<JsonValue> JsonObject::Present(std::string_view name) const {
  std::optional<JsonValue> member = Find(name);
  if (member && member->IsNull()) return std::nullopt;
  return member;
}

std::int64_t JsonObject::GetInt64(std::string_view name) const {
  return ReadMember<std::int64_t>(name, Present(name), 0,
                                  [](const JsonValue& value) { return value.AsInt64(); });
}

std::int32_t JsonObject::GetInt32(std::string_view name) const {
  return ReadMember<std::int32_t>(name, Present(name), 0, [](const JsonValue& value) {
    // Read as 64 bits first so the range can be tested before narrowing: 2147483648 throws here
    // instead of turning into a negative number.
    const std::int64_t number = value.AsInt64();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      throw JsonParseError("expected a 32-bit integer");
    }
    return static_cast<std::int32_t>(number);
  });
}

double JsonObject::GetDouble(std::string_view name) const {
  return ReadMember<double>(name, Present(name), 0.0,
                            [](const JsonValue& value) { return value.AsDouble(); });
}

bool JsonObject::GetBool(std::string_view name) const {
  return ReadMember<bool>(name, Present(name), false,
                          [](const JsonValue& value) { return value.AsBool(); });
}

std::optional<std::string> JsonObject::GetString(std::string_view name) const {
  return ReadMember<std::optional<std::string>>(
      name, Present(name), std::nullopt,
      [](const JsonValue& value) { return std::optional<std::string>(value.AsString()); });
}

std::string JsonObject::GetStringOr(std::string_view name, std::string_view fallback) const {
  // The fallback covers a missing or null member only; a stored empty string is returned as it is,
  // and another type still throws.
  return GetString(name).value_or(std::string(fallback));
}

std::vector<std::string> JsonObject::GetStrings(std::string_view name) const {
  // One item that is not a string fails the whole list; no partial list is returned.
  return ReadMember<std::vector<std::string>>(
      name, Present(name), {}, [](const JsonValue& value) { return value.AsArray().Strings(); });
}

std::optional<JsonObject> JsonObject::GetObject(std::string_view name) const {
  return ReadMember<std::optional<JsonObject>>(
      name, Present(name), std::nullopt,
      [](const JsonValue& value) { return std::optional<JsonObject>(value.AsObject()); });
}

std::optional<JsonArray> JsonObject::GetArray(std::string_view name) const {
  return ReadMember<std::optional<JsonArray>>(
      name, Present(name), std::nullopt,
      [](const JsonValue& value) { return std::optional<JsonArray>(value.AsArray()); });
}

}  // namespace Morvane::Storage::Json
