#include "platform/random/SecureRandom.h"

#include <sodium.h>

#include <stdexcept>

namespace Platform {
namespace {

void EnsureReady() {
  // sodium_init is idempotent and thread-safe; it fails only when no entropy source exists.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("no secure random source is available");
}

}  // namespace

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
  EnsureReady();
  randombytes_buf(bytes.data(), bytes.size());
}

std::uint32_t SecureRandom::Below(std::uint32_t bound) {
  if (bound == 0) throw std::invalid_argument("SecureRandom::Below needs a bound above 0");
  EnsureReady();
  return randombytes_uniform(bound);
}

}  // namespace Platform
