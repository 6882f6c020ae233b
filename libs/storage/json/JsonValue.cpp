/*
 * Turns a simdjson element into C++ values and simdjson's error codes into JsonParseError. The As
 * accessors hand their result to Take, which throws with the wording of the type they expected;
 * the Is checks only test the type and do not throw.
 */
#include "libs/storage/json/JsonValue.h"

#include <utility>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonObject.h"
#include "libs/storage/json/JsonParseError.h"

namespace Morvane::Storage::Json {
namespace {

template <typename T>
T Take(simdjson::simdjson_result<T> result, const char* expected) {
  T value{};
  if (std::move(result).get(value) != simdjson::SUCCESS) {
    throw JsonParseError(std::string("expected ") + expected);
  }
  return value;
}

}  // namespace

bool JsonValue::IsNull() const { return element_.is_null(); }
bool JsonValue::IsObject() const { return element_.is_object(); }
bool JsonValue::IsArray() const { return element_.is_array(); }
bool JsonValue::IsString() const { return element_.is_string(); }
bool JsonValue::IsBool() const { return element_.is_bool(); }

JsonObject JsonValue::AsObject() const {
  return JsonObject(Take(element_.get_object(), "an object"));
}

JsonArray JsonValue::AsArray() const { return JsonArray(Take(element_.get_array(), "an array")); }

std::string JsonValue::AsString() const {
  // simdjson returns a view into the parser's memory; the copy lets the string outlive the
  // document.
  return std::string(Take(element_.get_string(), "a string"));
}

// An integer above 9223372036854775807 fails too, with the same message as a wrong type.
std::int64_t JsonValue::AsInt64() const { return Take(element_.get_int64(), "an integer"); }

double JsonValue::AsDouble() const { return Take(element_.get_double(), "a number"); }

bool JsonValue::AsBool() const { return Take(element_.get_bool(), "true or false"); }

}  // namespace Morvane::Storage::Json
