#pragma once

#include <cstdint>
#include <random>

namespace Morvane::Utils {

// A pseudo-random source with draws that give the same numbers for the same seed on every
// standard library (the std distributions do not), so a seeded test means the same everywhere.
// Not for secrets: passcodes and recovery codes use the platform's secure random numbers.
class RandomGenerator {
 public:
  // Seeded differently on every run, from the system's entropy mixed with the time.
  RandomGenerator();
  explicit RandomGenerator(uint64_t seed) : engine_(seed) {}

  // The one generator of the run: every shuffle, pick, angle and colour draws from it, so that
  // seeding it once (the --seed option) makes a whole run repeatable. Main thread only.
  static RandomGenerator& Run();

  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in 0 .. bound - 1; bound must be above 0.
  uint64_t Below(uint64_t bound);
  // Uniform in minimum .. maximum, both included; minimum must not exceed maximum.
  int64_t Between(int64_t minimum, int64_t maximum);
  // Uniform in [0, 1).
  double Unit();

 private:
  std::mt19937_64 engine_;
};

}  // namespace Morvane::Utils
