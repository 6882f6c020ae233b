#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Platform {

// The operating system's cryptographically secure random numbers (libsodium), for identifiers
// and codes that must not be guessable. Safe from any thread.
class SecureRandom {
 public:
  static void Fill(std::span<std::uint8_t> bytes);
  // Uniform in 0 .. bound - 1, without modulo bias; bound must be above 0.
  static std::uint32_t Below(std::uint32_t bound);
};

}  // namespace Platform
