/*
 * Runs tweener components on nodes of a headless engine and checks the values they produce or the
 * look of the node they change. A test adds the component and sets its starting fields before it
 * steps the engine, because the play advances with the frames. Steps of 1.2 s outlast the default
 * one-second tween, so the checks after them see the end value. Timing is observed through a
 * recorder that appends to a list held by the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/tweener/AlphaTweener.h"
#include "libs/tweener/CanvasGroupTweener.h"
#include "libs/tweener/FloatTweener.h"
#include "libs/tweener/ScaleTweener.h"
#include "libs/tweener/UIColorTweener.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Reactivex::Tweener {
namespace {

// A float tweener that only records what it would apply.
class RecordingTweener : public FloatTweener {
 public:
  // Borrowed from the fixture, and must be set before the first value arrives.
  std::vector<float>* values = nullptr;
  Observable<Unit> Play() override {
    // The lambda copies the pointer and does not hold the tweener, so each value needs only the
    // list to be alive.
    auto* out = values;
    return Tween().Map([out](float v) {
      out->push_back(v);
      return Unit{};
    });
  }
};

class Tweeners : public testing::Test {
 protected:
  // This state is static, so it is reset before and after a test to keep one test's work out of
  // the next.
  void SetUp() override { MainThread::Reset(); }
  void TearDown() override { MainThread::Reset(); }

  Engine::Node& AddNode() {
    Engine::Node& node = engine.GetStage().SceneRoot().AddChild("tweened");
    node.SetRect({0, 0, 200, 200});
    return node;
  }
  RecordingTweener& AddRecorder() {
    auto& tweener = AddNode().AddComponent<RecordingTweener>();
    tweener.values = &values;
    return tweener;
  }

  Engine::HeadlessEngine engine;
  std::vector<float> values;
};

TEST_F(Tweeners, APingPongStartsTwiceAtFromGoesToToAndComesBack) {
  RecordingTweener& tweener = AddRecorder();
  tweener.pingPong = true;
  engine.Step(2.5);
  ASSERT_GT(values.size(), 60u);
  EXPECT_FLOAT_EQ(values[0], 0);
  EXPECT_FLOAT_EQ(values[1], 0) << "again after the (zero) start delay";
  auto peak = std::max_element(values.begin(), values.end());
  EXPECT_FLOAT_EQ(*peak, 1);
  // Skips the two opening values at from. With 30 samples climbing, the last one lies 29 places
  // after index 2.
  EXPECT_NEAR(peak - values.begin() - 2, 29, 1) << "about a second of frames up";
  EXPECT_TRUE(std::is_sorted(values.begin() + 2, peak + 1));
  // Equal neighbours still count as sorted, so a value held at the turn or at the end passes.
  EXPECT_TRUE(std::is_sorted(peak, values.end(), std::greater<float>()));
  EXPECT_NEAR(values.back(), 0, 1e-6);
  size_t count = values.size();
  engine.Step(1);
  EXPECT_EQ(values.size(), count) << "without loop it stops";
}

TEST_F(Tweeners, ALoopRepeatsAfterItsStartDelayWithoutWaitingAgain) {
  RecordingTweener& tweener = AddRecorder();
  tweener.loop = true;
  tweener.startDelay = 1;
  tweener.duration = 0.5f;
  engine.Step(0.9);
  EXPECT_EQ(values, std::vector<float>{0}) << "from at once, then the wait";
  // 3.1 s have now run: 1 s of delay, then 2.1 s, which holds four full passes of 0.5 s. Waiting
  // again before each pass would leave room for only two.
  engine.Step(2.2);
  EXPECT_EQ(std::count(values.begin(), values.end(), 1.0f), 4)
      << "four half-second passes in two seconds";
}

TEST_F(Tweeners, PlayNowAsksForAPlayAtTheNextFrameAndIsCleared) {
  RecordingTweener& tweener = AddRecorder();
  tweener.playOnAwake = false;
  engine.Step(1);
  EXPECT_TRUE(values.empty());
  tweener.playNow = true;
  engine.Step(1.2);
  EXPECT_FALSE(tweener.playNow);
  EXPECT_FLOAT_EQ(values.back(), 1);
}

TEST_F(Tweeners, DestroyingTheNodeEndsThePlay) {
  RecordingTweener& tweener = AddRecorder();
  tweener.loop = true;
  engine.Step(0.5);
  tweener.GetNode().Destroy();
  // The count is taken after one more frame, so a value recorded during that frame does not fail
  // the test.
  engine.Frame();
  size_t count = values.size();
  engine.Step(1);
  EXPECT_EQ(values.size(), count);
}

TEST_F(Tweeners, ColourTweenersChangeTheColouredElementsOfTheirNode) {
  Engine::Node& node = AddNode();
  auto& panel = node.AddComponent<Engine::Panel>(Engine::Color{0.1f, 0.2f, 0.3f, 1});
  auto& tinted =
      node.AddComponent<Engine::Image>("pictures/a.svg", Engine::Color{0.4f, 0.5f, 0.6f, 1});
  // Built without a colour, so there is no tint whose alpha could be changed.
  auto& plain = node.AddComponent<Engine::Image>("pictures/b.svg");
  auto& alpha = node.AddComponent<AlphaTweener>();
  alpha.from = 1;
  alpha.to = 0.25f;
  engine.Step(1.2);
  EXPECT_FLOAT_EQ(panel.Fill().a, 0.25f);
  EXPECT_FLOAT_EQ(panel.Fill().r, 0.1f) << "red, green and blue stay";
  EXPECT_FLOAT_EQ(tinted.Tint()->a, 0.25f);
  EXPECT_FLOAT_EQ(tinted.Tint()->g, 0.5f);
  EXPECT_FALSE(plain.Tint()) << "an untinted picture keeps its own colours";

  Engine::Node& other = AddNode();
  auto& label = other.AddComponent<Engine::Label>("Hi");
  other.AddComponent<UIColorTweener>();
  engine.Step(1.2);
  Utils::Color c = label.GetColor();
  EXPECT_FLOAT_EQ(c.r, 0.2f);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.8f);
}

TEST_F(Tweeners, NodeTweenersMoveTheirNode) {
  Engine::Node& node = AddNode();
  node.AddComponent<ScaleTweener>();
  auto& group = node.AddComponent<CanvasGroupTweener>();
  group.from = 1;
  group.to = 0.5f;
  engine.Frame();
  EXPECT_EQ(node.Scale(), (Engine::Vec2{1, 1})) << "the default vector tween starts at (1, 1, 1)";
  engine.Step(1.2);
  EXPECT_EQ(node.Scale(), (Engine::Vec2{1.5f, 1.5f}));
  EXPECT_FLOAT_EQ(node.Alpha(), 0.5f);
}

}  // namespace
}  // namespace Morvane::Reactivex::Tweener
