#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string>

namespace Morvane::Storage::Json {

class JsonArray;
class JsonObject;

// One value inside a parsed JsonDocument; valid only while that document lives. The As*
// accessors throw JsonParseError when the value is of another type, so a record reader states
// the shape it expects and a damaged document surfaces as one kind of error.
class JsonValue {
 public:
  explicit JsonValue(simdjson::dom::element element) : element_(element) {}

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsBool() const;

  JsonObject AsObject() const;
  JsonArray AsArray() const;
  std::string AsString() const;
  // Integers only: 1.5 or 1e3 are not read as integers.
  std::int64_t AsInt64() const;
  // Any JSON number.
  double AsDouble() const;
  bool AsBool() const;

 private:
  simdjson::dom::element element_;
};

}  // namespace Morvane::Storage::Json
