#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/time/DateTime.h"

namespace Morvane::Utils {

// An ordered, string-keyed bag of values for analytics events and user properties. Entries keep
// the order in which their keys were first set; setting a key again replaces its value in place.
//
//   Properties().Set("screen", "home").Set("count", 3).Set("first", true);
class Properties {
 public:
  using Value =
      std::variant<std::string, bool, int32_t, int64_t, double, DateTime, std::vector<std::string>>;
  using Entry = std::pair<std::string, Value>;

  // Any text becomes a string, bool a bool, integers of up to 32 bits an int32_t and wider ones
  // an int64_t, floating-point numbers a double.
  template <typename T>
  Properties& Set(std::string key, T&& value) {
    return SetValue(std::move(key), ToValue(std::forward<T>(value)));
  }

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The value under the key, or nullptr.
  const Value* Find(std::string_view key) const;
  // The value when the key holds a T, or nullptr.
  template <typename T>
  const T* Get(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr ? std::get_if<T>(value) : nullptr;
  }
  bool Remove(std::string_view key);

  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const Properties&) const = default;

 private:
  template <typename T>
  static Value ToValue(T&& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, bool>) {
      return value;
    } else if constexpr (std::is_integral_v<Plain>) {
      if constexpr (sizeof(Plain) <= 4 && !(std::is_unsigned_v<Plain> && sizeof(Plain) == 4)) {
        return static_cast<int32_t>(value);
      } else {
        return static_cast<int64_t>(value);
      }
    } else if constexpr (std::is_floating_point_v<Plain>) {
      return static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view> &&
                         !std::is_same_v<Plain, std::string>) {
      return std::string(std::string_view(value));
    } else {
      return Value(std::forward<T>(value));
    }
  }

  Properties& SetValue(std::string key, Value value);

  std::vector<Entry> entries_;
};

}  // namespace Morvane::Utils
