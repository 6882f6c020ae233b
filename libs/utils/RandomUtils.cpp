/*
 * Shapes draws from the shared generator into ints, bools and colours, so the order of calls
 * decides the results under a given seed.
 */
#include "libs/utils/RandomUtils.h"

#include "libs/utils/RandomGenerator.h"

namespace Morvane::Utils {

namespace {

RandomGenerator& Generator() { return RandomGenerator::Run(); }

}  // namespace

int RandomUtils::RandomInt(int minimum, int maximum) {
  return static_cast<int>(Generator().Between(minimum, maximum));
}

bool RandomUtils::RandomBool(int maximum) { return RandomInt(0, maximum) == 0; }

Color RandomUtils::RandomColor() {
  auto channel = [] { return static_cast<float>(Generator().Unit()); };
  Color color;
  // Separate statements fix the draw order, so a seed gives the same colour everywhere.
  color.r = channel();
  color.g = channel();
  color.b = channel();
  return color;
}

void RandomUtils::Seed(uint64_t seed) { Generator().Seed(seed); }

}  // namespace Morvane::Utils
