#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>

#include "core/reactivex/MainThread.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PngFile.h"
#include "platform/engine/TextBlocks.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

// The picture cache is process-wide: each case starts from a fresh process, so a picture that
// failed in an earlier case (or an earlier repetition) is loaded and reported again.
class Rendering : public ::testing::Test {
 protected:
  void SetUp() override { TestSupport::ResetProcess(); }

  TestSupport::ScopedMemoryStorage storage_;
};

TEST_F(Rendering, AFrameWithNoChangeDrawsNothing) {
  HeadlessEngine engine;
  Node& card = engine.GetStage().SceneRoot().AddChild("card");
  auto& panel = card.AddComponent<Panel>(Theme::Tide);
  engine.Frame();
  int64_t drawn = engine.GetRenderer().FramesDrawn();
  engine.Step(1.0);
  EXPECT_EQ(engine.GetRenderer().FramesDrawn(), drawn);
  panel.SetFill(Theme::Sea);
  engine.Frame();
  EXPECT_EQ(engine.GetRenderer().FramesDrawn(), drawn + 1);
  card.SetPosition({10, 0});
  engine.Frame();
  EXPECT_EQ(engine.GetRenderer().FramesDrawn(), drawn + 2);
}

// Skipping what cannot be seen must not skip what can: a child that hangs outside an off-screen
// parent (which does not clip) and the visible part of a child of a clipping node.
TEST_F(Rendering, SkippingHiddenNodesKeepsEverythingVisible) {
  TestSupport::TemporaryFolder folder;
  HeadlessEngine engine({540, 960});
  Node& offscreen = engine.GetStage().SceneRoot().AddChild("offscreen");
  offscreen.SetRect({-2000, 0, 100, 100});
  Node& hanging = offscreen.AddChild("hanging");
  hanging.SetRect({2000, 0, 100, 100});  // back at canvas (0, 0)
  hanging.AddComponent<Panel>(Theme::Sea);
  Node& window = engine.GetStage().SceneRoot().AddChild("window");
  window.SetRect({200, 0, 200, 100});
  window.SetClipChildren(true);
  Node& wide = window.AddChild("wide");
  wide.SetRect({-500, 0, 600, 100});  // only its right part shows, at canvas 200..300
  wide.AddComponent<Panel>(Theme::Tide);
  ASSERT_TRUE(engine.CaptureScreen(folder.Path() / "s.png"));
  auto png = PngFile::Read(folder.Path() / "s.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Rgb(25, 25), 0x1FA89Au);
  EXPECT_EQ(png->Rgb(125, 25), 0x4561FFu);
  EXPECT_EQ(png->Rgb(175, 25), 0xF4F7FBu) << "clipped away";
}

TEST_F(Rendering, ACardShadowShowsBelowTheCardAndNeverInsideIt) {
  TestSupport::TemporaryFolder folder;
  HeadlessEngine engine({540, 960});
  for (auto [name, fill, x] : {std::tuple{"opaque", Theme::Surface, 100.0f},
                               {"glass", WithAlpha(Theme::Surface, 0.5f), 600.0f}}) {
    Node& card = engine.GetStage().SceneRoot().AddChild(name);
    card.SetRect({x, 200, 300, 200});
    card.AddComponent<Panel>(fill, Theme::Radius::Card).SetShadow(Theme::CardShadow);
  }
  ASSERT_TRUE(engine.CaptureScreen(folder.Path() / "s.png"));
  auto png = PngFile::Read(folder.Path() / "s.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Rgb(125, 150), 0xFFFFFFu) << "the opaque card is its own colour all through";
  EXPECT_LT(png->Rgb(125, 203) & 0xFF, 0xFBu) << "darker than the background just below the card";
  EXPECT_LT(png->Rgb(375, 203) & 0xFF, 0xFBu) << "and below the see-through one";
}

TEST_F(Rendering, AMissingPictureDrawsAPlaceholderAndLogsOnce) {
  TestSupport::LogCapture log;
  TestSupport::TemporaryFolder folder;
  HeadlessEngine engine;
  Node& picture = engine.GetStage().SceneRoot().AddChild("picture");
  picture.SetRect({0, 0, 400, 400});
  picture.AddComponent<Image>("pictures/no-such-picture.svg");
  for (int i = 0; i < 3; ++i) {
    picture.SetPosition({float(i), 0});  // force redraws
    engine.Frame();
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("pictures/no-such-picture.svg"));
  ASSERT_TRUE(engine.CaptureElement("picture", folder.Path() / "p.png"));
  auto png = PngFile::Read(folder.Path() / "p.png");
  ASSERT_TRUE(png);
  EXPECT_GT(png->DistinctColors(), 1u) << "the placeholder is visible, not an empty background";
}

TEST_F(Rendering, AnUnreadablePictureIsAPlaceholderToo) {
  TestSupport::LogCapture log;
  TestSupport::TemporaryFolder folder;
  auto bad = folder.Path() / "bad.svg";
  std::FILE* file = std::fopen(bad.c_str(), "w");
  std::fputs("<svg this is not xml", file);
  std::fclose(file);
  HeadlessEngine engine;
  Node& picture = engine.GetStage().SceneRoot().AddChild("picture");
  picture.AddComponent<Image>(bad.string());
  engine.Frame();
  EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(Rendering, ATintedIconTakesTheTintColour) {
  TestSupport::TemporaryFolder folder;
  HeadlessEngine engine({540, 960});
  Node& icon = engine.GetStage().SceneRoot().AddChild("icon");
  icon.SetRect({0, 0, 192, 192});
  icon.AddComponent<Image>("pictures/pause.svg", Theme::Sea);
  ASSERT_TRUE(engine.CaptureElement("icon", folder.Path() / "icon.png"));
  auto png = PngFile::Read(folder.Path() / "icon.png");
  ASSERT_TRUE(png);
  // 96 pixels for the 96-unit icon: the left edge of the pause icon's left bar is stroked at
  // x = 24, and the inside of the bar stays open.
  EXPECT_EQ(png->Rgb(24, 48), 0x1FA89Au);
  EXPECT_EQ(png->Rgb(32, 48), 0xF4F7FBu);
}

TEST_F(Rendering, APngPictureIsDrawnStretchedToItsNode) {
  TestSupport::TemporaryFolder folder;
  HeadlessEngine engine({540, 960});
  Node& swatch = engine.GetStage().SceneRoot().AddChild("swatch");
  swatch.SetRect({0, 0, 40, 40});
  swatch.AddComponent<Panel>(Theme::Done);
  ASSERT_TRUE(engine.CaptureElement("swatch", folder.Path() / "swatch.png"));
  swatch.SetActive(false);
  Node& picture = engine.GetStage().SceneRoot().AddChild("picture");
  picture.SetRect({100, 100, 400, 200});
  picture.AddComponent<Image>((folder.Path() / "swatch.png").string()).SetPreserveAspect(false);
  ASSERT_TRUE(engine.CaptureElement("picture", folder.Path() / "picture.png"));
  auto png = PngFile::Read(folder.Path() / "picture.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 200);
  EXPECT_EQ(png->Rgb(100, 50), 0x2E9900u);
  EXPECT_EQ(png->Rgb(190, 90), 0x2E9900u);
}

// Notes hold emoji; without a colour emoji font they come out as Ink boxes. Ink text on the
// background, anti-aliased, never gets far from grey, so strongly coloured pixels are the emoji.
TEST_F(Rendering, EmojiInALabelDrawInColour) {
  TestSupport::TemporaryFolder folder;
  HeadlessEngine engine({540, 960});
  Node& note = engine.GetStage().SceneRoot().AddChild("note");
  note.SetRect({0, 0, 1080, 200});
  note.AddComponent<Label>(
      "Calm \xF0\x9F\x8C\x8A \xF0\x9F\x99\x82 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", Theme::Body);
  ASSERT_TRUE(engine.CaptureElement("note", folder.Path() / "note.png"));
  auto png = PngFile::Read(folder.Path() / "note.png");
  ASSERT_TRUE(png);
  int coloured = 0;
  for (int y = 0; y < png->height; ++y) {
    for (int x = 0; x < png->width; ++x) {
      const uint32_t rgb = png->Rgb(x, y);
      const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
      if (std::max({r, g, b}) - std::min({r, g, b}) > 100) ++coloured;
    }
  }
  EXPECT_GT(coloured, 200)
      << "the emoji are not drawn in colour; is fonts-noto-color-emoji installed?";
}

TEST(Label, EllipsisCutsTextThatDoesNotFitAndWrappingGrowsTheHeight) {
  Node root("root");
  root.SetRect({0, 0, 300, 60});
  auto& label =
      root.AddComponent<Label>("A sentence far too long for three hundred units", Theme::Body);
  Vec2 oneLine = Label("One", Theme::Body).Measure(300);
  Vec2 wrapped = label.Measure(300);
  EXPECT_GT(wrapped.y, 2 * oneLine.y);
  label.SetWrap(false);
  label.SetEllipsis(true);
  EXPECT_TRUE(label.IsEllipsized());
  label.SetText("Short");
  EXPECT_FALSE(label.IsEllipsized());
}

TEST(Label, BrokenUtf8StillShowsTheReadableText) {
  Label broken("Calm \xFF water", Theme::Body);
  Label clean("Calm water", Theme::Body);
  EXPECT_GT(broken.Measure(0).x, clean.Measure(0).x * 0.9f);
}

// A month of journal in one label: laid out in blocks it must take the same height and draw the
// same pixels as the one pango layout it used to be, with long wrapped notes, empty lines and a
// break exactly at a block's length, once the later blocks were laid out a frame at a time. (Past
// 16,384 units of height pango's own sums of line positions lose precision, so the text stays
// shorter than that.)
TEST(Label, ALongTextInBlocksDrawsExactlyAsOneLayout) {
  std::string text;
  for (int day = 1; text.size() < 4 * TextBlocks::kBlockBytes; ++day) {
    text += "Day: Sunday, " + std::to_string(day) + " March\nCheck-in: I did not harm myself\n";
    text += "Notes: " + std::string(day % 3 == 0 ? 200 : 20, 'a' + day % 26) + " calm water \n\n";
  }
  text.insert(TextBlocks::kBlockBytes, "\n");
  constexpr int kWidth = 400;
  Morvane::Reactivex::MainThread::Reset();
  Label label(text, Theme::Caption, Theme::Ink);
  label.SetWrap(true);
  const Vec2 guessed = label.Measure(kWidth);
  // The first screens are laid out at once, the rest one block a frame.
  Morvane::Reactivex::MainThread::StepFrames(10);
  const Vec2 size = label.Measure(kWidth);
  EXPECT_NEAR(guessed.y, size.y, size.y * 0.2f) << "the guess for the later blocks is close";

  PangoLayout* whole = pango_layout_new(TextSystem::Context());
  TextSystem::SetFont(whole, Theme::Caption, Theme::Caption.size * TextSystem::Scale());
  pango_layout_set_line_spacing(whole, Theme::Caption.lineHeight);
  pango_layout_set_text(whole, text.data(), static_cast<int>(text.size()));
  pango_layout_set_width(whole, kWidth * PANGO_SCALE);
  pango_layout_set_wrap(whole, PANGO_WRAP_WORD_CHAR);
  PangoRectangle logical;
  pango_layout_get_extents(whole, nullptr, &logical);
  EXPECT_FLOAT_EQ(size.x, static_cast<float>(logical.width) / PANGO_SCALE);
  ASSERT_FLOAT_EQ(size.y, static_cast<float>(logical.height) / PANGO_SCALE);

  const int height = static_cast<int>(size.y) + 1;
  auto draw = [&](const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
  };
  Node node("text");
  node.SetRect({0, 0, float(kWidth), size.y});
  auto& drawn = node.AddComponent<Label>(text, Theme::Caption, Theme::Ink);
  drawn.SetColor({0, 0, 0, 1});
  cairo_surface_t* blocks = draw([&](cairo_t* cr) {
    Painter painter(cr);
    drawn.Draw(painter);
  });
  cairo_surface_t* one = draw([&](cairo_t* cr) {
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, whole);
  });
  const int stride = cairo_image_surface_get_stride(one);
  EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(blocks), cairo_image_surface_get_data(one),
                        size_t(stride) * height),
            0);
  cairo_surface_destroy(blocks);
  cairo_surface_destroy(one);
  g_object_unref(whole);
}

}  // namespace
}  // namespace Engine
