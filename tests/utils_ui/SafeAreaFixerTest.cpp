/*
 * Checks how a node is fitted into the part of the display free of notches and bars. Compute turns
 * a safe rectangle in pixels into anchor fractions between 0 and 1, and modifier components on the
 * node can ask for extra room in canvas units. The area comes from the display or, with the
 * simulator enabled, from a phone profile that the Tab key cycles. These sources are static state,
 * so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/utils/ui/SafeAreaFixer.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Utils::UI {
namespace {

// Room a banner asks for at the bottom, and some at the top.
class BannerRoom : public Engine::Component, public SafeAreaModifier {
 public:
  int GetAdditionalSafeAreaTop() override { return 20; }
  int GetAdditionalSafeAreaBottom() override { return 150; }
  // Left and right return a large value so that it would show in the bounds if the fixer applied
  // it.
  int GetAdditionalSafeAreaLeft() override { return 99; }
  int GetAdditionalSafeAreaRight() override { return 99; }
};

TEST(SafeAreaLayout, AnchorsFollowTheSafeAreaPerEdgeUnlessIgnored) {
  struct Case {
    const char* name;
    SafeAreaRect area;
    bool ignoreTop, ignoreBottom;
    // Anchors count y from the top, while the area counts it from the bottom. The home bar takes
    // 80 of 2000 pixels, or 0.04, at the bottom, so the lower anchor is 0.96; a 100-pixel notch
    // moves the upper one to 0.05.
    Engine::Vec2 min, max;
    // Tells whether a top or bottom inset took effect. The side cut-out moves the x anchors by
    // 0.05 and still gives false.
    bool applied;
  } cases[] = {
      {"whole screen", {0, 0, 1000, 2000}, false, false, {0, 0}, {1, 1}, false},
      // A 100-pixel notch at the top: the top edge (y from the bottom) is at 0.95.
      {"notch", {0, 0, 1000, 1900}, false, false, {0, 0.05f}, {1, 1}, true},
      {"notch ignored", {0, 0, 1000, 1900}, true, false, {0, 0}, {1, 1}, false},
      {"home bar", {0, 80, 1000, 1920}, false, false, {0, 0}, {1, 0.96f}, true},
      {"home bar ignored", {0, 80, 1000, 1920}, false, true, {0, 0}, {1, 1}, false},
      {"side cut-out", {50, 0, 900, 2000}, false, false, {0.05f, 0}, {0.95f, 1}, false},
  };
  // One fixer serves all cases without a node, because Compute works from its arguments and the
  // flags, and both flags are rewritten for each case.
  SafeAreaFixer fixer;
  for (const Case& c : cases) {
    fixer.ignoreSafeAreaTop = c.ignoreTop;
    fixer.ignoreSafeAreaBottom = c.ignoreBottom;
    SafeAreaFixer::Layout layout = fixer.Compute(c.area, {1000, 2000}, 0, 0);
    EXPECT_NEAR(layout.anchorMin.x, c.min.x, 1e-6) << c.name;
    EXPECT_NEAR(layout.anchorMin.y, c.min.y, 1e-6) << c.name;
    EXPECT_NEAR(layout.anchorMax.x, c.max.x, 1e-6) << c.name;
    EXPECT_NEAR(layout.anchorMax.y, c.max.y, 1e-6) << c.name;
    EXPECT_EQ(layout.insetApplied, c.applied) << c.name;
  }
}

class SafeAreaFixerTest : public testing::Test {
 protected:
  void SetUp() override {
    Reactivex::MainThread::Reset();
    wasSimulating = SafeAreaFixer::IsSimulatorEnabled();
  }
  void TearDown() override {
    SafeAreaFixer::EnableSimulator(false);
    // The selection goes back to None so that a later Tab test starts at the beginning of the
    // cycle.
    SafeAreaFixer::SetSafeArea(Simulator::None);
    SafeAreaFixer::EnableSimulator(wasSimulating);
    DisplaySafeArea::Set(std::nullopt);
    Reactivex::MainThread::Reset();
  }

  SafeAreaFixer& AddFixer(bool withBanner, bool ignoreModifiers = false) {
    Engine::Node& node = engine.GetStage().SceneRoot().AddChild("safe");
    if (withBanner) node.AddComponent<BannerRoom>();
    auto& fixer = node.AddComponent<SafeAreaFixer>();
    fixer.ignoreModifiers = ignoreModifiers;
    // The subscription is made before the frame in which the fixer first applies its area; later,
    // that first report would be missed.
    subscription = fixer.OnSafeAreaApplied().Subscribe([this](bool v) { reports.push_back(v); });
    engine.Frame();
    return fixer;
  }

  Engine::HeadlessEngine engine{Engine::PixelSize{1000, 2000}};
  std::vector<bool> reports;
  Reactivex::Disposable subscription;
  bool wasSimulating = false;
};

TEST_F(SafeAreaFixerTest, OnTheDesktopTheWholeWindowIsSafeAndModifiersAddTheirRoom) {
  SafeAreaFixer::EnableSimulator(false);
  SafeAreaFixer& fixer = AddFixer(true);
  // The banner's room doesn't count as an inset: the report is false although the node shrinks by
  // 20 and 150.
  EXPECT_EQ(reports, std::vector<bool>{false});
  Engine::Rect rect = fixer.GetNode().CanvasBounds();
  EXPECT_FLOAT_EQ(rect.y, 20);
  // Bounds are in canvas units, here 1080 by 1920, not in the window's 1000 by 2000 pixels, so the
  // lower edge is at 1770.
  EXPECT_FLOAT_EQ(rect.Bottom(), 1920 - 150);
  EXPECT_FLOAT_EQ(rect.x, 0) << "left and right room is not applied";
  EXPECT_FLOAT_EQ(rect.width, 1080);
}

TEST_F(SafeAreaFixerTest, IgnoringModifiersKeepsTheFullArea) {
  SafeAreaFixer::EnableSimulator(false);
  // This has to be set before AddFixer, which steps the frame that applies the area.
  DisplaySafeArea::Set(SafeAreaRect{0, 0, 1000, 1900});
  SafeAreaFixer& fixer = AddFixer(true, true);
  EXPECT_EQ(reports, std::vector<bool>{true});
  Engine::Rect rect = fixer.GetNode().CanvasBounds();
  // The 100-pixel notch is 0.05 of the height, or 96 canvas units. The banner's 20 would make it
  // 116 if modifiers weren't ignored.
  EXPECT_NEAR(rect.y, 0.05f * 1920, 1e-3);
  EXPECT_FLOAT_EQ(rect.Bottom(), 1920);
}

TEST_F(SafeAreaFixerTest, TabCyclesTheSimulatedPhonesOnceAPressForEveryFixer) {
  SafeAreaFixer::EnableSimulator(true);
  SafeAreaFixer& first = AddFixer(false);
  auto& second = engine.GetStage().SceneRoot().AddChild("other").AddComponent<SafeAreaFixer>();
  engine.Frame();
  EXPECT_EQ(SafeAreaFixer::CurrentSimulator(), Simulator::None);
  // Both fixers see the same key press. If each advanced the shared selection, one press would
  // skip the first phone.
  engine.Press(Engine::Key::Tab);
  EXPECT_EQ(SafeAreaFixer::CurrentSimulator(), Simulator::iPhoneX) << "two fixers, one step";
  // The profile gives fractions measured from the bottom: 0.04187 + 0.90394 = 0.94581 is the top
  // edge, so the upper anchor is about 0.05419.
  EXPECT_NEAR(first.Applied().anchorMin.y, 1 - (0.04187192f + 0.9039409f), 1e-6);
  EXPECT_NEAR(second.Applied().anchorMax.y, 1 - 0.04187192f, 1e-6);
  EXPECT_EQ(reports.back(), true);
  engine.Press(Engine::Key::Tab);
  engine.Press(Engine::Key::Tab);
  EXPECT_EQ(SafeAreaFixer::CurrentSimulator(), Simulator::None)
      << "after the last comes none again";
  EXPECT_EQ(first.Applied().anchorMin, (Engine::Vec2{0, 0}));
}

TEST(SafeAreaSimulator, LandscapeScreensUseTheLandscapeCutOuts) {
  // The screen is wider than tall, which selects the landscape fractions. They are scaled to
  // pixels: x is about 98.2 and the height about 949.3.
  SafeAreaRect area = SafeAreaFixer::SimulatedArea(Simulator::iPhoneXsMax, {2000, 1000});
  EXPECT_NEAR(area.x, 0.04910714f * 2000, 1e-3);
  EXPECT_NEAR(area.height, 0.9492754f * 1000, 1e-3);
}

}  // namespace
}  // namespace Morvane::Utils::UI
