/*
 * Drives tweens by stepping MainThread by hand, so frame counts and lengths are fixed and no real
 * time has to pass. A tween emits nothing when subscribed; it gives one value per stepped frame
 * and completes together with its last value. The tests look at that timing, at the exactness of
 * the final value, at the order within a frame and at the interpolation itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/tweener/RxTween.h"
#include "tests/reactivex/Recorder.h"

namespace Morvane::Reactivex::Tweener {
namespace {

using Testing::Recorder;

// MainThread is shared by the whole process, so it is reset on both sides of a test to keep one
// test's frames and subscriptions from affecting the next.
class RxTweenTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThread::Reset(); }
  void TearDown() override { MainThread::Reset(); }
};

TEST_F(RxTweenTest, LinearTweenStepsOncePerFrameAndEndsExactlyOnTheFinalValue) {
  Recorder<float> out;
  out.Watch(RxTween::Make(0, 10, 1, Easings::Linear));
  // Ten frames more than the tween needs, to show that nothing follows the completion.
  MainThread::StepFrames(40);
  ASSERT_EQ(out.values.size(), 30u) << "one value per frame for one second at 30 frames a second";
  EXPECT_NEAR(out.values[0], 10.0f / 30, 1e-4) << "the first value is one frame in, not 0";
  EXPECT_NEAR(out.values[1], 20.0f / 30, 1e-4);
  EXPECT_EQ(out.values.back(), 10.0f);
  EXPECT_EQ(out.completions, 1);
  for (std::size_t i = 1; i < out.values.size(); ++i) EXPECT_GT(out.values[i], out.values[i - 1]);
}

TEST_F(RxTweenTest, FinalValueIsExactEvenWhereTheFormulaWouldRound) {
  Recorder<float> floats;
  floats.Watch(RxTween::Make(0.1f, 0.7f, 0.5f, Easings::CubicInOut));
  Recorder<Vector3> vectors;
  vectors.Watch(
      RxTween::Make(Vector3{0.1f, 1, 3.3f}, Vector3{0.7f, 1.5f, -0.3f}, 0.5f, Easings::SineOut));
  Recorder<Utils::Color> colors;
  Utils::Color from{0.8f, 0.2f, 0.2f, 1}, to{0.2f, 0.5f, 0.8f, 0.3f};
  colors.Watch(RxTween::Make(from, to, 0.5f, Easings::QuadIn));
  // Half a second takes 15 frames at 30 a second, so all three tweens are over after 20.
  MainThread::StepFrames(20);
  // Compared with EXPECT_EQ on purpose: from + (to - from) may be off in the last bit, and the
  // tween has to land on the target itself.
  EXPECT_EQ(floats.values.back(), 0.7f);
  EXPECT_EQ(vectors.values.back(), (Vector3{0.7f, 1.5f, -0.3f}));
  const auto& last = colors.values.back();
  EXPECT_EQ(last.r, to.r);
  EXPECT_EQ(last.g, to.g);
  EXPECT_EQ(last.b, to.b);
  EXPECT_EQ(last.a, to.a);
  EXPECT_EQ(colors.values.size(), 15u);
  EXPECT_EQ(floats.completions + vectors.completions + colors.completions, 3);
}

TEST_F(RxTweenTest, AFrameLongerThanTheTweenGivesOnlyTheFinalValue) {
  Recorder<float> out;
  out.Watch(RxTween::Make(0, 10, 1, Easings::QuadOut));
  // One frame of 5 seconds passes the whole tween of 1 second, so no value in between is made up.
  MainThread::StepFrames(1, 5.0);
  EXPECT_EQ(out.values, std::vector<float>{10});
  EXPECT_EQ(out.completions, 1);
}

TEST_F(RxTweenTest, ZeroOrNegativeDurationEndsOnTheFirstFrameWithTheFinalValue) {
  // Neither duration can serve as a divisor for progress, yet the tween still waits for a frame
  // before it gives its single value.
  for (float duration : {0.0f, -1.0f}) {
    Recorder<float> out;
    out.Watch(RxTween::Make(3, 8, duration, Easings::Linear));
    EXPECT_TRUE(out.values.empty()) << "nothing at time 0";
    MainThread::StepFrames(2);
    EXPECT_EQ(out.values, std::vector<float>{8}) << duration;
    EXPECT_EQ(out.completions, 1) << duration;
  }
}

TEST_F(RxTweenTest, EasingIsAppliedUnclampedAndCanEndOffTargetWhenItsOwnEndIsNotOne) {
  Recorder<float> out;
  out.Watch(RxTween::Make(0, 1, 1, Easings::ExpoOut));
  MainThread::StepFrames(30);
  ASSERT_EQ(out.completions, 1);
  // The easing's own end decides where the tween stops: 0 + 1 · ExpoOut(1) is about 0.99902, not
  // 1.
  EXPECT_FLOAT_EQ(out.values.back(), 1 - std::pow(2.0f, -10.0f));

  Recorder<float> overshoot;
  overshoot.Watch(RxTween::Make(0, 1, 1, [](float t) { return t * 2; }));
  MainThread::StepFrames(30);
  EXPECT_FLOAT_EQ(overshoot.values.back(), 2) << "no clamping inside the tween";
}

TEST_F(RxTweenTest, ValuesArriveAtTheEndOfTheFrameAfterPerFrameUpdates) {
  std::vector<std::string> order;
  auto update = Observables::EveryUpdate().Subscribe([&order] { order.push_back("update"); });
  auto tween =
      RxTween::Make(0, 1, 2.0f / 30).Subscribe([&order](float) { order.push_back("tween"); });
  MainThread::StepFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "tween", "update", "tween"}));
}

TEST_F(RxTweenTest, DisposingStopsTheTweenWhereItIs) {
  Recorder<float> out;
  // Three of about 30 frames run before Dispose. There is no jump to 10 and no completion
  // afterwards.
  auto subscription = out.Watch(RxTween::Make(0, 10, 1));
  MainThread::StepFrames(3);
  subscription.Dispose();
  MainThread::StepFrames(30);
  EXPECT_EQ(out.values.size(), 3u);
  EXPECT_EQ(out.completions, 0);
}

TEST_F(RxTweenTest, ComputeValueInterpolatesEachComponent) {
  EXPECT_FLOAT_EQ(RxTween::ComputeValue(2, 4, 0.25f), 2.5f);
  // 2 + (4 - 2) · 1.5 = 5, so keeping progress within 0..1 is left to the caller.
  EXPECT_FLOAT_EQ(RxTween::ComputeValue(2, 4, 1.5f), 5) << "progress beyond 1 extrapolates";
  EXPECT_EQ(RxTween::ComputeValue(Vector3{0, 0, 0}, Vector3{2, 4, 8}, 0.5f), (Vector3{1, 2, 4}));
  Utils::Color mid =
      RxTween::ComputeValue(Utils::Color{0, 0, 0, 0}, Utils::Color{1, 0.5f, 0.25f, 1}, 0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.g, 0.25f);
  EXPECT_FLOAT_EQ(mid.b, 0.125f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

}  // namespace
}  // namespace Morvane::Reactivex::Tweener
