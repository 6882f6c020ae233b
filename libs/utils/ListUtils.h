#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Morvane::Utils {

// List helpers. Every shuffle draws from the run's one generator (RandomGenerator::Run(), shared
// with RandomUtils), seeded differently on each run; Seed() makes a test repeatable. Main thread
// only.
class ListUtils {
 public:
  // Fisher-Yates in place: while n > 1, draw k from 0 to n - 1, decrease n and swap k and n.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      std::size_t k = static_cast<std::size_t>(Draw(n));
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

  static void Seed(uint64_t seed);

 private:
  // Uniform in 0 .. bound - 1.
  static uint64_t Draw(uint64_t bound);
};

}  // namespace Morvane::Utils
