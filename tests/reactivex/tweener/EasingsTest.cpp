/*
 * Checks the easing functions against values known from their formulas: at both ends, at a quarter
 * of the time and, for the InOut kinds, at the middle. The exponential ones do not reach exact
 * endpoints and have checks of their own. The later tests cover the helpers that build on an
 * easing, InOut, FromTo and FromDist, with results simple enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/reactivex/tweener/Easings.h"

namespace Morvane::Reactivex::Tweener {
namespace {

struct EasingCase {
  const char* name;
  float (*easing)(float);
  // A quarter is off centre, so it tells In, Out and InOut apart: for the quadratics 0.25² =
  // 0.0625, 1 - 0.75² = 0.4375 and 2 · 0.25² = 0.125.
  float atQuarter;  // by the formula, worked out by hand
};

const EasingCase kEasings[] = {
    {"Linear", Easings::Linear, 0.25f},
    {"QuadIn", Easings::QuadIn, 0.0625f},
    {"QuadOut", Easings::QuadOut, 0.4375f},
    {"QuadInOut", Easings::QuadInOut, 0.125f},
    {"CubicIn", Easings::CubicIn, 0.015625f},
    {"CubicOut", Easings::CubicOut, 0.578125f},
    {"CubicInOut", Easings::CubicInOut, 0.0625f},
    {"QuartIn", Easings::QuartIn, 0.00390625f},
    {"QuartOut", Easings::QuartOut, 0.68359375f},
    {"QuartInOut", Easings::QuartInOut, 0.03125f},
    {"QuintIn", Easings::QuintIn, 0.0009765625f},
    {"QuintOut", Easings::QuintOut, 0.76269531f},
    {"QuintInOut", Easings::QuintInOut, 0.015625f},
    {"SineIn", Easings::SineIn, 0.07612047f},
    {"SineOut", Easings::SineOut, 0.38268343f},
    {"SineInOut", Easings::SineInOut, 0.14644661f},
    {"CircIn", Easings::CircIn, 0.03175416f},
    {"CircOut", Easings::CircOut, 0.66143783f},
    {"CircInOut", Easings::CircInOut, 0.0669873f},
    {"ExpoIn", Easings::ExpoIn, 0.00552427f},
    {"ExpoOut", Easings::ExpoOut, 0.82322330f},
    {"ExpoInOut", Easings::ExpoInOut, 0.015625f},
};

TEST(Easings, EveryEasingHitsItsEndpointsAndFollowsItsFormula) {
  for (const auto& c : kEasings) {
    std::string name = c.name;
    // The family is read from the name, so a new row must keep the Expo prefix and InOut suffix
    // for the right checks to apply.
    bool expo = name.starts_with("Expo");
    if (!expo) {
      EXPECT_FLOAT_EQ(c.easing(0), 0) << c.name;
      EXPECT_FLOAT_EQ(c.easing(1), 1) << c.name;
    }
    // Some expected values are rounded decimals, hence a tolerance here instead of the few units
    // in the last place that EXPECT_FLOAT_EQ allows.
    EXPECT_NEAR(c.easing(0.25f), c.atQuarter, 1e-6) << c.name;
    if (name.ends_with("InOut") && !expo) {
      EXPECT_NEAR(c.easing(0.5f), 0.5f, 1e-6) << c.name << " meets at the middle";
    }
  }
}

TEST(Easings, ExponentialEasingsMissTheirEndpointsByTwoToTheMinusTen) {
  // 2^-10 is about 0.00098. ExpoIn starts that much above 0 and ExpoOut stops that much below 1;
  // ExpoInOut halves both gaps, so it ends at about 0.99951.
  const float offset = std::pow(2.0f, -10.0f);
  EXPECT_FLOAT_EQ(Easings::ExpoIn(0), offset);
  EXPECT_FLOAT_EQ(Easings::ExpoIn(1), 1);
  EXPECT_FLOAT_EQ(Easings::ExpoOut(0), 0);
  EXPECT_FLOAT_EQ(Easings::ExpoOut(1), 1 - offset);
  EXPECT_FLOAT_EQ(Easings::ExpoInOut(0), 0.5f * offset);
  EXPECT_FLOAT_EQ(Easings::ExpoInOut(1), 0.5f + 0.5f * (1 - offset));
}

TEST(Easings, InOutHalvesCarryTheMatchingInAndOutFunctions) {
  EXPECT_FLOAT_EQ(Easings::QuadInOut(0.25f), 0.125f);
  // Three quarters of the time is halfway through the second half: QuadOut(0.5) = 0.75, and 0.5 +
  // 0.5 · 0.75 = 0.875.
  EXPECT_FLOAT_EQ(Easings::QuadInOut(0.75f), 0.875f);
  // A custom middle: 0..0.2 of the time covers 0..0.8 of the way.
  EXPECT_FLOAT_EQ(Easings::InOut(0.2f, 0.8f, 0.1f, Easings::Linear, Easings::Linear), 0.4f);
  // Time 0.6 is halfway from 0.2 to 1, so the result is halfway from 0.8 to 1.
  EXPECT_FLOAT_EQ(Easings::InOut(0.2f, 0.8f, 0.6f, Easings::Linear, Easings::Linear), 0.9f);
}

TEST(Easings, FromToAndFromDistClampTimeAndWorkPerComponent) {
  EXPECT_FLOAT_EQ(Easings::FromTo(2, 4, 1.5f, Easings::Linear), 4);
  EXPECT_FLOAT_EQ(Easings::FromTo(2, 4, -1, Easings::Linear), 2);
  EXPECT_FLOAT_EQ(Easings::FromTo(0, 100, 0.5f, Easings::QuadOut), 75);
  // The second argument is a distance, not a target: 2 + 4 · 0.5 = 4. Time 3 counts as 1, which
  // gives 2 + 4 = 6.
  EXPECT_FLOAT_EQ(Easings::FromDist(2, 4, 0.5f, Easings::Linear), 4);
  EXPECT_FLOAT_EQ(Easings::FromDist(2, 4, 3, Easings::Linear), 6);

  Vector3 v = Easings::FromTo(Vector3{0, 10, -2}, Vector3{2, 20, 2}, 0.5f, Easings::Linear);
  EXPECT_EQ(v, (Vector3{1, 15, 0}));
  EXPECT_EQ(Easings::FromDist(Vector3{1, 1, 1}, Vector3{2, 4, 6}, 0.5f, Easings::Linear),
            (Vector3{2, 3, 4}));

  // Components move independently; the result is deliberately not normalised.
  Quaternion q =
      Easings::FromTo(Quaternion{0, 0, 0, 1}, Quaternion{1, 0, 0, 0}, 0.5f, Easings::Linear);
  EXPECT_EQ(q, (Quaternion{0.5f, 0, 0, 0.5f}));
  // Time 2 is clamped to 1, so the whole distance is added once, taking the last component from 1
  // to 2.
  EXPECT_EQ(Easings::FromDist(Quaternion{0, 0, 0, 1}, Quaternion{1, 1, 1, 1}, 2, Easings::Linear),
            (Quaternion{1, 1, 1, 2}));
}

}  // namespace
}  // namespace Morvane::Reactivex::Tweener
