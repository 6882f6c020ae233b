/*
 * Checks how one rain strength drives the whole mix: which sound layers are heard, how many drops
 * fall, and how likely thunder is. The thunder rule takes its random draw as a function, so the
 * tests see the range asked for and choose the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/domain/activities/RainMix.h"

namespace Application::Core::Domain::Activities {
namespace {

TEST(RainMix, StrengthLetsTheLayersInOneByOneAndSetsTheDrops) {
  struct Case {
    double strength;
    std::vector<bool> audible;
    double drops;
  };
  // Layer n, counted from zero, is heard from strength n + 1, so 2.5 lets in layers 0 and 1 and
  // 5.999 still lacks the sixth. Drops are five times the strength.
  const Case cases[] = {
      {0, {false, false, false, false, false, false}, 0},
      {0.99, {false, false, false, false, false, false}, 4.95},
      {1, {true, false, false, false, false, false}, 5},
      {2.5, {true, true, false, false, false, false}, 12.5},
      {5.999, {true, true, true, true, true, false}, 29.995},
      {6, {true, true, true, true, true, true}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    for (int layer = 0; layer < RainMix::kLayers; ++layer) {
      EXPECT_EQ(RainMix::IsLayerAudible(layer, c.strength), c.audible[static_cast<size_t>(layer)])
          << layer;
    }
    EXPECT_DOUBLE_EQ(RainMix::DropsPerSecond(c.strength), c.drops);
  }
}

TEST(RainMix, ThunderDrawsFromZeroToTheTruncatedStrengthAndThundersOnZero) {
  struct Case {
    double strength;
    int expectedTop;
  };
  const Case cases[] = {{0, 0}, {0.9, 0}, {1, 1}, {7.99, 7}, {10, 10}, {-3, 0}};
  for (const Case& c : cases) {
    // Starting at -1 shows that the draw really took place, since both expected bounds are zero or
    // more.
    int low = -1, top = -1;
    auto draw = [&](int from, int to) {
      low = from;
      top = to;
      return 0;
    };
    EXPECT_TRUE(RainMix::Thunders(c.strength, draw));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(top, c.expectedTop) << c.strength;
    // A draw of 1 stays silent even at strength 0, so only the drawn number decides.
    EXPECT_FALSE(RainMix::Thunders(c.strength, [](int, int) { return 1; }));
  }
}

}  // namespace
}  // namespace Application::Core::Domain::Activities
