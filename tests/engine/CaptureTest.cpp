/*
 * Renders small headless scenes to PNG files, reads them back and compares size, alpha and chosen
 * pixels. Each test builds its own engine and adds nodes to the stage before capturing, while the
 * fixture supplies the folder the files go to. The expected pixel positions follow from fitting a
 * canvas of 1080 x 1920 units into the window.
 */
#include <gtest/gtest.h>

#include "platform/engine/Capture.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PngFile.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

class Captures : public testing::Test {
 protected:
  TestSupport::TemporaryFolder folder;
};

TEST_F(Captures, TheWholeScreenIsAnRgbPngOfTheWindowSize) {
  HeadlessEngine engine({450, 800});
  engine.GetStage().SceneRoot().AddChild("card").AddComponent<Panel>(Theme::Tide);
  auto file = folder.Path() / "screen.png";
  ASSERT_TRUE(engine.CaptureScreen(file));
  auto png = PngFile::Read(file);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 450);
  EXPECT_EQ(png->height, 800);
  EXPECT_FALSE(png->hasAlpha);
}

// 540 x 960 is exactly half the canvas, so a node on even canvas units covers whole pixels.
TEST_F(Captures, AnElementCaptureIsExactlyItsPixelRectangle) {
  HeadlessEngine engine({540, 960});
  Node& card = engine.GetStage().SceneRoot().AddChild("card");
  card.SetRect({200, 400, 300, 100});
  card.AddComponent<Panel>(Theme::Tide);
  auto file = folder.Path() / "card.png";
  ASSERT_TRUE(engine.CaptureElement("card", file));
  auto png = PngFile::Read(file);
  ASSERT_TRUE(png);
  // At half scale the 300 x 100 unit card becomes 150 x 50 pixels, so its last pixel is (149, 49).
  ASSERT_EQ(png->width, 150);
  ASSERT_EQ(png->height, 50);
  EXPECT_FALSE(png->hasAlpha);
  EXPECT_EQ(png->DistinctColors(), 1u) << "no background pixel may be inside";
  EXPECT_EQ(png->Rgb(0, 0), 0x4561FFu);
  EXPECT_EQ(png->Rgb(149, 49), 0x4561FFu);
}

TEST_F(Captures, AWindowOfAnotherShapeLetterboxesTheCanvas) {
  HeadlessEngine engine({800, 800});  // canvas 450 x 800 in the middle
  Node& full = engine.GetStage().SceneRoot().AddChild("full");
  full.Stretch();
  full.AddComponent<Panel>(Theme::Ink);
  // The scale is 800 / 1920, which makes the canvas 1080 * 800 / 1920 = 450 pixels wide and leaves
  // (800 - 450) / 2 = 175 on each side.
  EXPECT_EQ(Capture::PixelsOf(engine.GetStage(), full), (PixelRect{175, 0, 450, 800}));
  auto file = folder.Path() / "letterbox.png";
  ASSERT_TRUE(engine.CaptureScreen(file));
  auto png = PngFile::Read(file);
  ASSERT_TRUE(png);
  // Column 10 lies in the left bar, before the canvas starts at 175; column 400 lies inside the
  // panel.
  EXPECT_EQ(png->Rgb(10, 400), 0xF4F7FBu);
  EXPECT_EQ(png->Rgb(400, 400), 0x1B1F3Bu);
}

TEST_F(Captures, AnUnwritablePathFailsWithoutCrashing) {
  HeadlessEngine engine;
  EXPECT_FALSE(engine.CaptureScreen("/proc/no-such-dir/x.png"));
}

}  // namespace
}  // namespace Engine
