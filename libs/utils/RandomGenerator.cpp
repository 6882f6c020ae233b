/*
 * Turns raw 64-bit engine output into bounded integers and fractions using its own arithmetic.
 * Between builds on Below, while Below and Unit read the engine directly.
 */
#include "libs/utils/RandomGenerator.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace Morvane::Utils {

namespace {

uint64_t FreshSeed() {
  std::random_device device;
  uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return entropy ^ static_cast<uint64_t>(now);
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(FreshSeed()) {}

RandomGenerator& RandomGenerator::Run() {
  static auto* generator = new RandomGenerator();
  return *generator;
}

uint64_t RandomGenerator::Below(uint64_t bound) {
  if (bound == 0) throw std::invalid_argument("random bound must be above 0");
  // Rejecting the top partial block keeps every value equally likely.
  const uint64_t max = std::numeric_limits<uint64_t>::max();
  // For bound 10, max % 10 is 5, so the top 6 values are rejected and the rest form whole blocks
  // of 10.
  const uint64_t limit = max - (max % bound + 1) % bound;
  uint64_t draw;
  do {
    draw = engine_();
  } while (draw > limit);
  return draw % bound;
}

int64_t RandomGenerator::Between(int64_t minimum, int64_t maximum) {
  if (minimum > maximum) throw std::invalid_argument("random minimum is above the maximum");
  uint64_t span = static_cast<uint64_t>(maximum) - static_cast<uint64_t>(minimum);
  // The full 64-bit range would make span + 1 wrap to 0, which Below rejects, so a raw draw serves
  // as the offset.
  uint64_t offset = span == std::numeric_limits<uint64_t>::max() ? engine_() : Below(span + 1);
  return static_cast<int64_t>(static_cast<uint64_t>(minimum) + offset);
}

// The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
double RandomGenerator::Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

}  // namespace Morvane::Utils
