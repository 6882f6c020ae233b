#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/color/Color.h"

namespace Morvane::Utils {

// Random helpers for games and animations, drawing from the run's one generator
// (RandomGenerator::Run(), shared with ListUtils), seeded differently on each run. Seed() makes a
// test repeatable. Main thread only.
class RandomUtils {
 public:
  // Uniform from minimum to maximum, both included. Throws std::invalid_argument when
  // minimum > maximum.
  static int RandomInt(int minimum, int maximum);
  // True with probability 1 / (maximum + 1): RandomInt(0, maximum) == 0.
  static bool RandomBool(int maximum);
  // An element at a uniformly chosen index. Throws std::out_of_range for an empty list.
  template <typename T>
  static const T& RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RandomElement of an empty list");
    return list[static_cast<size_t>(RandomInt(0, static_cast<int>(list.size()) - 1))];
  }
  // Red, green and blue each uniform in 0 to 1; alpha 1.
  static Color RandomColor();

  static void Seed(uint64_t seed);
};

}  // namespace Morvane::Utils
