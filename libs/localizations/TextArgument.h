#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Morvane::Localizations {

// The text form of one GetText argument. Numbers are written the short way ("3", "2.5"), the
// form a count or a level takes in a sentence; dates and other values are turned into text by
// the caller, who knows how they should read.
inline std::string TextArgument(std::string_view value) { return std::string(value); }
inline std::string TextArgument(const std::string& value) { return value; }
inline std::string TextArgument(const char* value) { return value == nullptr ? "" : value; }

template <typename Number>
requires std::is_arithmetic_v<Number> &&(!std::is_same_v<Number, bool>)std::string
    TextArgument(Number value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace Morvane::Localizations
