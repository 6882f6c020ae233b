/*
 * Checks how an animation curve turns a time into a value, first read directly through keys,
 * tangents and times outside its span, then wrapped as an easing whose input of 0 to 1 covers the
 * whole length of the curve.
 */
#include <gtest/gtest.h>

#include "libs/tweener/AnimationCurve.h"
#include "libs/tweener/FloatTweener.h"

namespace Morvane::Reactivex::Tweener {
namespace {

TEST(AnimationCurve, TheDefaultCurveIsTheIdentityAndHoldsItsEndsOutside) {
  AnimationCurve curve;
  struct Case {
    float t, expected;
  } cases[] = {{-1, 0},      {0, 0},       {0.1f, 0.1f}, {0.25f, 0.25f},
               {0.5f, 0.5f}, {0.9f, 0.9f}, {1, 1},       {2, 1}};
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-6) << "t = " << c.t;
}

TEST(AnimationCurve, FlatTangentsEaseInAndOutAndKeysAreSortedByTime) {
  AnimationCurve curve({{2, 10, 0, 0}, {0, 0, 0, 0}, {1, 4, 0, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);  // smoothstep halfway between 0 and 4
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 4);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 7);
  EXPECT_LT(curve.Evaluate(0.1f), 0.4f) << "a flat start eases in";
  EXPECT_FLOAT_EQ(curve.Duration(), 2);
  // No keys give 0, and a single key gives its value at any time.
  EXPECT_FLOAT_EQ(AnimationCurve(std::vector<Keyframe>{}).Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({{0.3f, 7, 0, 0}}).Evaluate(5), 7);
}

TEST(AnimationCurve, ACurveOverAnyTimeSpanPlaysOverZeroToOne) {
  AnimationCurve twoSeconds({{0, 0, 0, 0.5f}, {2, 1, 0.5f, 0}});  // a straight line over 2 s
  Easing easing = TweenerComponent<float>::CurveToFunction(twoSeconds);
  EXPECT_FLOAT_EQ(easing(0), 0);
  // 0.5 is stretched to 1 s on the curve, where the line of slope 0.5 has reached 0.5; without the
  // stretch it would read 0.25.
  EXPECT_NEAR(easing(0.5f), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(easing(1), 1);
}

}  // namespace
}  // namespace Morvane::Reactivex::Tweener
