#pragma once

// What every fuzz target shares.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/log/Log.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Every reader logs what it could not read; a million inputs would bury a real report.
inline void Quiet() {
  static const bool quiet = [] {
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace Fuzz
