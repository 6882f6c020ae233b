/*
 * Forwards seeding and bounded draws to the run's shared generator, so seeding here also resets
 * RandomUtils's sequence.
 */
#include "libs/utils/ListUtils.h"

#include "libs/utils/RandomGenerator.h"

namespace Morvane::Utils {

namespace {

RandomGenerator& Generator() { return RandomGenerator::Run(); }

}  // namespace

void ListUtils::Seed(uint64_t seed) { Generator().Seed(seed); }

uint64_t ListUtils::Draw(uint64_t bound) { return Generator().Below(bound); }

}  // namespace Morvane::Utils
