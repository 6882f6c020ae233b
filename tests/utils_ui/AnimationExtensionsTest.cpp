/*
 * Checks scale, fade, move and shake animations by stepping a headless engine and reading the node
 * between frames. The fixture loads a scene with one box at (100, 200) and scale 2, so the
 * expected peaks are multiples of 2. TweenScale returns a stream that starts on subscription,
 * while the other calls start work directly. Tweens are tied to a lifetime kept per node, which
 * ends them when the node is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/utils/RandomUtils.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "libs/utils/ui/AnimationLifetime.h"
#include "libs/utils/ui/FadeIn.h"
#include "libs/utils/ui/FadeOut.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Utils::UI {
namespace {

using Reactivex::MainThread;
using Reactivex::Unit;
using Vector3 = AnimationExtensions::Vector3;

// One node to animate, at a known position and scale.
class Animations : public testing::Test {
 protected:
  void SetUp() override {
    // Resetting here and again in TearDown keeps main-thread state left by one test out of the
    // next.
    MainThread::Reset();
    Engine::SceneRegistry::Register("AnimationScene", [](Engine::Node& root) {
      Engine::Node& node = root.AddChild("box");
      node.SetRect({100, 200, 300, 300});
      node.SetScale(2);
    });
    // The scene has to be registered under this name before it can be loaded. The pointer taken
    // next refers to a node the scene owns, so it dangles once a test destroys that node.
    engine.LoadScene("AnimationScene");
    box = &engine.Get("box");
  }
  void TearDown() override { MainThread::Reset(); }

  // Steps frames and records the box's x scale after each.
  std::vector<float> ScalesOver(double seconds) {
    std::vector<float> scales;
    // The 1e-9 absorbs rounding in the repeated additions: 0.6 seconds gives 18 frames, without a
    // 19th if the sum lands just under 0.6.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) {
      engine.Frame();
      scales.push_back(box->Scale().x);
    }
    return scales;
  }

  Engine::HeadlessEngine engine;
  Engine::Node* box = nullptr;
};

TEST_F(Animations, FadeComponentsStartOnCreationAfterTheirDelay) {
  struct Case {
    bool fadeIn;
    float startAlpha, endAlpha;
  } cases[] = {{true, 0, 1}, {false, 1, 0}};
  for (const Case& c : cases) {
    Engine::Node& node = engine.GetStage().SceneRoot().AddChild("faded");
    if (c.fadeIn) {
      auto& fade = node.AddComponent<FadeIn>();
      // The fields are set before the next frame, since the component comes to life there and
      // needs its delay and duration by then.
      fade.startDelay = 0.5f;
      fade.duration = 1;
    } else {
      auto& fade = node.AddComponent<FadeOut>();
      fade.startDelay = 0.5f;
      fade.duration = 1;
    }
    engine.Frame();  // the component is created at the start of this frame
    // 0.4 seconds ends inside the 0.5-second delay. The next step reaches about 1.0, halfway
    // through the one-second fade, and the last about 1.6, past its end at 1.5.
    engine.Step(0.4);
    EXPECT_FLOAT_EQ(node.Alpha(), c.startAlpha) << "still waiting for the delay";
    engine.Step(0.6);
    EXPECT_GT(node.Alpha(), 0.f);
    EXPECT_LT(node.Alpha(), 1.f);
    engine.Step(0.6);
    EXPECT_FLOAT_EQ(node.Alpha(), c.endAlpha);
    // The node is destroyed and a frame stepped so that the next case starts without an old
    // "faded" node in the scene.
    node.Destroy();
    engine.Frame();
  }
}

TEST_F(Animations, GrowStartsFromNothingOvershootsAndSettlesOnTheOldScale) {
  AnimationExtensions::Grow(*box, 0, 0.2f, 1.2f);
  EXPECT_FLOAT_EQ(box->Scale().x, 0) << "hidden at once";
  std::vector<float> scales = ScalesOver(0.6);
  float peak = 0;
  for (float s : scales) peak = std::max(peak, s);
  // The overshoot is relative to the old scale: 2 × 1.2 = 2.4. The check also needs a frame to
  // land on the peak, since scales are sampled once per frame.
  EXPECT_FLOAT_EQ(peak, 2.4f);
  EXPECT_FLOAT_EQ(scales.back(), 2.f);
}

TEST_F(Animations, BeatWaitsItsDelayThenGoesOutAndBack) {
  AnimationExtensions::Beat(*box, 0.5f, 0.2f, 1.5f);
  // 0.45 seconds is still inside the 0.5-second delay. The following 0.6 seconds cover the rest of
  // the wait and the whole beat, which peaks at 2 × 1.5 = 3.
  engine.Step(0.45);
  EXPECT_FLOAT_EQ(box->Scale().x, 2);
  std::vector<float> scales = ScalesOver(0.6);
  EXPECT_FLOAT_EQ(*std::max_element(scales.begin(), scales.end()), 3.f);
  EXPECT_FLOAT_EQ(scales.back(), 2.f);
}

TEST_F(Animations, TweenScaleReportsOnceWhenTheFinalScaleIsOn) {
  std::vector<float> reportedAt;
  bool completed = false;
  // The start value 1 differs from the box's scale of 2, so a tween that began before the
  // subscription would show.
  auto stream = AnimationExtensions::TweenScale({1, 1, 1}, {3, 3, 3}, 0.5f, *box);
  engine.Frame();
  EXPECT_FLOAT_EQ(box->Scale().x, 2) << "nothing moves before the subscription";
  // The callback records the scale at the moment of the report, so a single 3 shows that the final
  // value is written before the notification goes out.
  stream.Subscribe([&](Unit) { reportedAt.push_back(box->Scale().x); }, [&] { completed = true; });
  engine.Step(1);
  EXPECT_EQ(reportedAt, std::vector<float>{3.f});
  EXPECT_TRUE(completed);
}

TEST_F(Animations, FadeUpFadesAndRisesFromWhereItStands) {
  AnimationExtensions::FadeUp(*box);
  // The fade is over by now but the rise is still under way; the later four seconds let it finish
  // at y = -500, which is 700 above the start at 200.
  engine.Step(1.1);
  EXPECT_FLOAT_EQ(box->Alpha(), 0);
  EXPECT_LT(box->Position().y, 0) << "rising means towards the top";
  engine.Step(4);
  EXPECT_EQ(box->Position(), (Engine::Vec2{100, -500}));
}

TEST_F(Animations, ShakeJittersWithinItsAmountAndEndsWhereItStarted) {
  RandomUtils::Seed(7);
  Engine::Vec2 rest = box->Position();
  AnimationExtensions::Shake(*box, 0.3f, 5, 1);
  bool moved = false;
  // Eight frames of 1/30 second take about 0.27 seconds, so all samples fall within the 0.3-second
  // shake. The limit of 5.0001 leaves room for float rounding.
  for (int i = 0; i < 8; ++i) {
    engine.Frame();
    Engine::Vec2 offset = box->Position() - rest;
    EXPECT_LE(offset.Length(), 5.0001f);
    moved = moved || offset.Length() > 0;
  }
  EXPECT_TRUE(moved);
  engine.Step(0.5);
  // Exact equality is expected, so the start position has to be restored rather than reached by
  // adding up offsets.
  EXPECT_EQ(box->Position(), rest);

  AnimationExtensions::Shake(*box, 0, 5, 1);
  engine.Step(0.3);
  EXPECT_EQ(box->Position(), rest) << "a shake of no duration changes nothing";
}

TEST_F(Animations, DestroyingTheNodeEndsItsTweensAndFinishedOnesAreForgotten) {
  AnimationExtensions::FadeOut(*box, 0.2f);
  AnimationExtensions::Beat(*box, 0, 0.1f, 2);
  EXPECT_EQ(AnimationLifetime::Of(*box).Running(), 2);
  engine.Step(0.5);
  EXPECT_EQ(AnimationLifetime::Of(*box).Running(), 0);

  bool reported = false;
  AnimationExtensions::TweenScale({1, 1, 1}, {2, 2, 2}, 1, *box).Subscribe([&](Unit) {
    reported = true;
  });
  AnimationExtensions::FadeIn(*box, 1);
  // After 0.3 seconds both one-second tweens are midway, so Destroy has to cut them off.
  engine.Step(0.3);
  box->Destroy();
  engine.Step(1.5);  // tweens that outlived the node would write to freed memory here
  EXPECT_FALSE(reported);
}

// A scale stream made while the node lived may be subscribed, or still running, after the node
// is gone; either way it must end quietly and never touch the freed node.
TEST_F(Animations, TweenScaleOutlivingItsNodeCompletesWithoutReporting) {
  struct Case {
    const char* name;
    bool subscribeBeforeDestroy;
  } cases[] = {{"destroyed mid-tween", true}, {"subscribed after destruction", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Node& node = engine.GetStage().SceneRoot().AddChild("scaled");
    // In both cases the stream is made while the node is alive; what differs is whether the
    // subscription comes before or after the destruction.
    auto stream = AnimationExtensions::TweenScale({1, 1, 1}, {2, 2, 2}, 1, node);
    bool reported = false, completed = false;
    auto subscribe = [&] {
      stream.Subscribe([&](Unit) { reported = true; }, [&] { completed = true; });
    };
    if (c.subscribeBeforeDestroy) {
      subscribe();
      engine.Step(0.3);
    }
    node.Destroy();
    engine.Frame();
    if (!c.subscribeBeforeDestroy) subscribe();
    // This is longer than the one-second tween, so a report due at its natural end would have
    // arrived by now.
    engine.Step(1.5);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(completed);
  }
}

}  // namespace
}  // namespace Morvane::Utils::UI
