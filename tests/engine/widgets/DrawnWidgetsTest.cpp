/*
 * Checks widgets that paint their own shapes by rendering a scene headlessly and reading colours
 * back from a captured PNG. The fixture's scene builder stores pointers to a line chart, a pie
 * chart and a particle emitter, which the tests then configure. A frame must run between
 * configuring and capturing. Sample points start in widget space, go through OnCanvas to canvas
 * space and through PixelAt to a pixel, where Near compares colours. The emitter is tested by its
 * counters instead of by pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "platform/engine/Panel.h"
#include "platform/engine/PngFile.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/LineChart.h"
#include "platform/engine/widgets/ParticleEmitter.h"
#include "platform/engine/widgets/PieChart.h"

namespace Engine {
namespace {

// The headless frame is 540 x 960 pixels for the 1080 x 1920 canvas.
uint32_t PixelAt(const PngFile& png, Vec2 canvas) {
  // Halving maps canvas units to pixels and the cast truncates, so canvas (101, 50) reads pixel
  // (50, 25).
  return png.Rgb(static_cast<int>(canvas.x / 2), static_cast<int>(canvas.y / 2));
}

// Compares red, green and blue separately as 0 to 255 integers, and each must lie within the
// tolerance. Alpha plays no part.
bool Near(uint32_t rgb, Color color, int tolerance = 24) {
  auto channel = [](uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
  auto expect = [](float c) { return static_cast<int>(std::lround(c * 255)); };
  return std::abs(channel(rgb, 16) - expect(color.r)) <= tolerance &&
         std::abs(channel(rgb, 8) - expect(color.g)) <= tolerance &&
         std::abs(channel(rgb, 0) - expect(color.b)) <= tolerance;
}

class DrawnWidgets : public testing::Test {
 protected:
  void SetUp() override {
    // The builder runs during LoadScene and fills the fixture's pointers, so registration has to
    // come first. It captures this fixture, hence a new registration for each test.
    SceneRegistry::Register("ChartScene", [this](Node& root) {
      Node& card = root.AddChild("lineCard");
      card.SetRect({48, 100, 984, 600});
      card.AddComponent<Panel>(Theme::Tide, Theme::Radius::Card);
      Node& chartNode = card.AddChild("lineChart");
      chartNode.SetRect({48, 48, 888, 504});
      line = &chartNode.AddComponent<LineChart>();
      Node& pieNode = root.AddChild("pieChart");
      pieNode.SetRect({48, 800, 984, 500});
      pieNode.AddComponent<Panel>(Theme::Surface);
      pie = &pieNode.AddComponent<PieChart>();
      Node& rain = root.AddChild("rain");
      rain.SetRect({0, 0, 1080, 1920});
      emitter = &rain.AddComponent<ParticleEmitter>();
    });
    engine.LoadScene("ChartScene");
  }
  // Each test writes its own file: ctest runs the tests of this binary side by side.
  PngFile Shot() {
    std::string path =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    EXPECT_TRUE(engine.CaptureScreen(path));
    std::optional<PngFile> png = PngFile::Read(path);
    if (!png) ADD_FAILURE() << "no capture at " << path;
    // After a failed read the test goes on with a one-pixel image, because ADD_FAILURE records the
    // failure without returning.
    return png.value_or(PngFile{1, 1, false, {0}});
  }
  Vec2 OnCanvas(const Node& node, Vec2 local) { return node.LocalToCanvas().Apply(local); }

  HeadlessEngine engine;
  LineChart* line = nullptr;
  PieChart* pie = nullptr;
  ParticleEmitter* emitter = nullptr;
};

TEST_F(DrawnWidgets, TheLineChartPutsWholeNumberXAndLabelledYValuesOnThePlotAndDrawsTheLine) {
  LineDataSet set;
  // The y values run 0, 1, 2, 3, 4, 0, 1, so (2, 2) lies on the line and at x = 3 the line stands
  // at 3.
  for (int x = 0; x < 7; ++x)
    set.entries.push_back({static_cast<float>(x), static_cast<float>(x % 5)});
  line->AddDataSet(set);
  line->SetXLabelCount(7);
  line->SetXLabels({"Mar 09", "", "", "Mar 12", "", "", "Mar 15"});
  line->SetYLabels({"Easy", "Not Bad", "Medium", "Hard", "Impossible"});
  // The rain node covers the whole canvas, so its drops could change the sampled pixels.
  emitter->SetEmissionRate(0);
  engine.Frame();
  Rect plot = line->PlotArea();
  // Plot y grows downwards while values grow upwards: the smallest value maps to the bottom edge
  // and the largest, 4, to the top.
  EXPECT_EQ(line->ToPlot({0, 0}), (Vec2{plot.x, plot.Bottom()}));
  EXPECT_EQ(line->ToPlot({6, 4}), (Vec2{plot.Right(), plot.y}));
  EXPECT_GT(plot.x, 48);  // room was kept for the y labels at the left
  PngFile png = Shot();
  Node& chart = engine.Get("lineChart");
  EXPECT_TRUE(Near(PixelAt(png, OnCanvas(chart, line->ToPlot({2, 2}))), Theme::White));
  // Below the line the fill tints the Tide card; above it the card shows plain.
  Vec2 under = line->ToPlot({3, 1});
  // The tight tolerance of 4 tells the light fill tint from the plain card; the default of 24
  // could let both pass as Tide.
  EXPECT_FALSE(Near(PixelAt(png, OnCanvas(chart, {under.x, plot.Bottom() - 6})), Theme::Tide, 4));
  EXPECT_TRUE(Near(PixelAt(png, OnCanvas(chart, {under.x, plot.y + 6})), Theme::Tide, 4));
}

TEST_F(DrawnWidgets, PieSlicesFollowTheValuesInTheirColoursWithASurfaceGap) {
  const Color red = Hex(0xCC3333), green = Hex(0x33AA33), blue = Hex(0x3355CC);
  pie->SetEntries(
      {{3, "Anxiety", red}, {0, "Calm", Hex(0x000000)}, {1, "Tired", green}, {2, "Sad", blue}});
  emitter->SetEmissionRate(0);
  auto angles = pie->SliceAngles();
  const float pi = std::numbers::pi_v<float>;
  // The values sum to 6, so 3 takes half the circle (0 to pi), 1 takes a sixth (to 4/3 pi) and 2
  // takes the rest.
  EXPECT_FLOAT_EQ(angles[0].second, pi);
  EXPECT_FLOAT_EQ(angles[1].first, angles[1].second);  // nothing to show, no slice
  EXPECT_FLOAT_EQ(angles[3].second, 2 * pi);
  engine.Frame();
  PngFile png = Shot();
  Node& node = engine.Get("pieChart");
  Rect disc = pie->PieArea();
  Vec2 c = disc.Center();
  // With a disc as wide as its area this is 70 percent of the radius, well inside the rim.
  float r = disc.width * 0.35f;
  auto at = [&](float angle) {  // clockwise from twelve o'clock
    return OnCanvas(node, {c.x + std::sin(angle) * r, c.y - std::cos(angle) * r});
  };
  EXPECT_TRUE(Near(PixelAt(png, at(pi / 2)), red));
  EXPECT_TRUE(Near(PixelAt(png, at(pi * 1.25f)), green));
  EXPECT_TRUE(Near(PixelAt(png, at(pi * 1.75f)), blue));
  EXPECT_TRUE(Near(PixelAt(png, at(pi)), Theme::Surface, 40));  // the edge between red and green
  EXPECT_GT(pie->LegendArea().x, disc.Right());
}

TEST_F(DrawnWidgets, RainFallsAtItsEmissionRateAndStopsWhenAsked) {
  emitter->Clear();
  // 12.5 drops a second over the 2 seconds stepped below make the 25 expected.
  emitter->SetEmissionRate(2.5f * 5);
  uint64_t before = emitter->Emitted();
  engine.Step(2.0);
  EXPECT_EQ(emitter->Emitted() - before, 25u);
  EXPECT_GT(emitter->ParticleCount(), 0u);
  emitter->Stop();
  before = emitter->Emitted();
  engine.Step(3.0);
  EXPECT_EQ(emitter->Emitted(), before);
  EXPECT_EQ(emitter->ParticleCount(), 0u);  // the last drops finished their fall
}

}  // namespace
}  // namespace Engine
