#pragma once

#include <simdjson.h>

#include <cstddef>
#include <string>
#include <vector>

#include "libs/storage/json/JsonValue.h"

namespace Morvane::Storage::Json {

// An array inside a parsed JsonDocument; valid only while that document lives.
//
//   for (JsonValue item : document.Root().AsArray())
//   records.push_back(ReadRecord(item.AsObject()));
class JsonArray {
 public:
  class Iterator {
   public:
    explicit Iterator(simdjson::dom::array::iterator position) : position_(position) {}
    JsonValue operator*() const { return JsonValue(*position_); }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return !(position_ != other.position_); }

   private:
    simdjson::dom::array::iterator position_;
  };

  explicit JsonArray(simdjson::dom::array array) : array_(array) {}

  std::size_t Size() const { return array_.size(); }
  Iterator begin() const { return Iterator(array_.begin()); }
  Iterator end() const { return Iterator(array_.end()); }

  // Every item as a string; throws JsonParseError when one is not a string.
  std::vector<std::string> Strings() const;

 private:
  simdjson::dom::array array_;
};

}  // namespace Morvane::Storage::Json
