#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/Label.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ShadowCache.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Engine {
namespace {

// Counts the pixels (ignoring cairo's unused top byte) where two frames of one size differ.
int DifferingPixels(const Renderer& a, const Renderer& b) {
  EXPECT_EQ(a.Size(), b.Size());
  int differing = 0;
  for (int y = 0; y < a.Size().height; ++y) {
    const auto* rowA = reinterpret_cast<const uint32_t*>(a.Pixels() + y * a.Stride());
    const auto* rowB = reinterpret_cast<const uint32_t*>(b.Pixels() + y * b.Stride());
    for (int x = 0; x < a.Size().width; ++x)
      differing += (rowA[x] & 0xFFFFFF) != (rowB[x] & 0xFFFFFF);
  }
  return differing;
}

// Cards with shadows around a ticking number, the shape of the counter screen; the number sits
// over a card edge so its redraw cuts through shadow, card and background alike.
struct TickingScreen {
  TickingScreen() : engine({450, 800}) {
    Node& root = engine.GetStage().SceneRoot();
    for (int i = 0; i < 3; ++i) {
      Node& card = root.AddChild("card" + std::to_string(i));
      card.SetRect({48, 200.0f + 420 * i, 984, 360});
      card.AddComponent<Panel>(Theme::Surface, Theme::Radius::Card).SetShadow(Theme::CardShadow);
    }
    Node& box = root.AddChild("number");
    box.SetRect({300.3f, 520.7f, 400, 140});
    number = &box.AddComponent<Label>("41", Theme::Display, Theme::Ink);
    number->SetAlignment(TextAlign::Center);
    engine.Frame();
  }
  void Tick(const std::string& text) {
    Redraw::Confined confined(number->GetNode());
    number->SetText(text);
  }
  HeadlessEngine engine;
  Label* number = nullptr;
};

TEST(PartialRedraw, AConfinedChangeRedrawsOnlyItsBoxAndGivesTheSamePixelsAsAFullDraw) {
  TickingScreen screen;
  for (const char* text : {"42", "1999", "7"}) {
    screen.Tick(text);
    int64_t drawn = screen.engine.GetRenderer().FramesDrawn();
    screen.engine.Frame();
    ASSERT_EQ(screen.engine.GetRenderer().FramesDrawn(), drawn + 1);
    const auto& damage = screen.engine.GetRenderer().Damage();
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_LT(damage[0].width * damage[0].height, 450 * 800 / 4)
        << "only the number's box is drawn";
    Renderer full;
    full.Draw(screen.engine.GetStage());
    EXPECT_EQ(DifferingPixels(screen.engine.GetRenderer(), full), 0) << text;
  }
}

TEST(PartialRedraw, AnyChangeOutsideAConfinedScopeDrawsTheWholeFrame) {
  TickingScreen screen;
  screen.Tick("42");
  screen.engine.GetStage().SceneRoot().Children()[0]->SetPosition({60, 200});
  screen.engine.Frame();
  const auto& damage = screen.engine.GetRenderer().Damage();
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0], (PixelRect{0, 0, 450, 800}));
}

// Turning, scaling or fading a small subtree (a beating button) redraws where it was and where it
// is, and the frame still matches a full draw pixel for pixel.
TEST(PartialRedraw, ASmallSubtreeThatTurnsScalesOrFadesRedrawsOnlyWhereItWasAndIs) {
  TickingScreen screen;
  Node& button = screen.engine.GetStage().SceneRoot().AddChild("button");
  button.SetRect({200, 1500, 680, 160});
  button.SetPivot({0.5f, 0.5f});
  button.AddComponent<Panel>(Theme::Tide, Theme::Radius::Pill).SetShadow(Theme::CardShadow);
  button.AddChild("label").AddComponent<Label>("Check in", Theme::Label, Theme::White);
  screen.engine.Frame();
  const std::function<void()> changes[] = {[&] {
                                             button.SetScale({1.08f, 1.08f});
                                           },
                                           [&] {
                                             button.SetScale({1.0f, 1.0f});
                                           },
                                           [&] { button.SetRotation(3); },
                                           [&] { button.SetAlpha(0.4f); },
                                           [&] {
                                             button.SetScale({1.1f, 1.1f});
                                             button.SetScale({0.9f, 0.9f});
                                           }};
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    screen.engine.Frame();
    const auto& damage = screen.engine.GetRenderer().Damage();
    int64_t area = 0;
    for (const PixelRect& r : damage) area += int64_t(r.width) * r.height;
    EXPECT_LT(area, 450 * 800 / 2) << "change " << i;
    Renderer full;
    full.Draw(screen.engine.GetStage());
    EXPECT_EQ(DifferingPixels(screen.engine.GetRenderer(), full), 0) << "change " << i;
  }
}

// A card scrolled out of sight that still beats must not cost a frame: its areas miss the frame,
// so nothing is drawn, and the frame on screen stays the one a full draw gives.
TEST(PartialRedraw, AChangeWhollyOffTheFrameDrawsNothing) {
  TickingScreen screen;
  Node& button = screen.engine.GetStage().SceneRoot().AddChild("button");
  button.SetRect({200, 2300, 680, 160});
  button.SetPivot({0.5f, 0.5f});
  button.AddComponent<Panel>(Theme::Tide, Theme::Radius::Pill).SetShadow(Theme::CardShadow);
  screen.engine.Frame();
  for (float scale : {1.05f, 1.1f, 1.0f}) {
    int64_t drawn = screen.engine.GetRenderer().FramesDrawn();
    button.SetScale({scale, scale});
    screen.engine.Frame();
    EXPECT_EQ(screen.engine.GetRenderer().FramesDrawn(), drawn) << scale;
    EXPECT_FALSE(Redraw::Pending());
  }
  Renderer full;
  full.Draw(screen.engine.GetStage());
  EXPECT_EQ(DifferingPixels(screen.engine.GetRenderer(), full), 0);
}

// The old way: the whole shadow raster composited at once.
void PaintWholeRaster(cairo_t* cr, int x, int y, int width, int height, float radius,
                      const Theme::Shadow& shadow, double alpha) {
  int pad = static_cast<int>(std::ceil(
                shadow.blur / 2 + std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y)))) +
            1;
  cairo_surface_t* raster =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * pad, height + 2 * pad);
  cairo_t* rc = cairo_create(raster);
  Painter(rc).DrawShadowLayers({float(pad), float(pad), float(width), float(height)}, radius,
                               shadow);
  cairo_destroy(rc);
  cairo_set_source_surface(cr, raster, x - pad, y - pad);
  cairo_paint_with_alpha(cr, alpha);
  cairo_surface_destroy(raster);
}

TEST(ShadowCache, NinePatchShadowsPaintExactlyTheWholeRaster) {
  const Theme::Shadow shadows[] = {{{0, 8}, 32, Hex(0x1B1F3B, 0.08f)},
                                   {{-3, 2}, 11, Hex(0x1B1F3B, 0.3f)}};
  // Sizes where the corners meet (kept whole), wide, tall and large cards, one taller than the
  // frame (a month of journal text), cards that share the pieces of one before them, and pills
  // whose corners meet one way only (a tall narrow one twice, a wide low one).
  const std::tuple<int, int, float> cards[] = {
      {12, 12, 6},     {40, 30, 16},   {400, 90, 17}, {90, 700, 40},  {420, 300, 0},
      {780, 2600, 24}, {380, 240, 17}, {400, 91, 17}, {780, 300, 24}, {96, 700, 40},
      {30, 600, 15},   {30, 640, 15},  {300, 20, 10}};
  for (const auto& shadow : shadows) {
    for (auto [width, height, radius] : cards) {
      for (double alpha : {1.0, 0.45}) {
        const int size = 900;
        cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
        cairo_surface_t* actual = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
        for (auto* surface : {expected, actual}) {
          cairo_t* cr = cairo_create(surface);
          cairo_set_source_rgb(cr, 0.95, 0.97, 0.98);
          cairo_paint(cr);
          if (surface == expected) {
            PaintWholeRaster(cr, 61, 73, width, height, radius, shadow, alpha);
          } else {
            Painter painter(cr);
            painter.SetAlpha(static_cast<float>(alpha));
            painter.SetTransform(Affine::Translate(61, 73));
            painter.DrawShadow({0, 0, float(width), float(height)}, radius, shadow);
          }
          cairo_destroy(cr);
          cairo_surface_flush(surface);
        }
        const size_t bytes = size_t(cairo_image_surface_get_stride(actual)) * size;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(expected),
                              cairo_image_surface_get_data(actual), bytes),
                  0)
            << width << " x " << height << " radius " << radius << " blur " << shadow.blur
            << " alpha " << alpha;
        cairo_surface_destroy(expected);
        cairo_surface_destroy(actual);
      }
    }
  }
  // Pills whose corners meet one way are kept as pieces as well, not as their whole raster.
  for (auto [width, height] : {std::pair{30, 600}, std::pair{300, 20}}) {
    EXPECT_EQ(ShadowCache::Shared().Get(width, height, 15, shadows[0]).whole, nullptr)
        << width << " x " << height;
  }
}

// Leaving out the shadow an opaque card covers must not show, whatever clip cuts the card: at
// a clip edge that is not on whole pixels the card covers only part of a pixel.
TEST(ShadowCache, LeavingOutTheShadowUnderAnOpaqueCardChangesNoPixel) {
  const float scale = 450.0f / 1080;
  const Rect card{48.4f, 300.2f, 983.5f, 700.7f};
  const Rect clips[] = {
      {0, 0, 1080, 1920}, {0, 0, 1080, 960}, {0, 0, 1080, 905.5f}, {100.3f, 350.1f, 700, 500.2f}};
  for (const Rect& clip : clips) {
    cairo_surface_t* surfaces[2];
    for (int covered = 0; covered < 2; ++covered) {
      surfaces[covered] = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 450, 800);
      cairo_t* cr = cairo_create(surfaces[covered]);
      cairo_set_source_rgb(cr, 0.95, 0.97, 0.98);
      cairo_paint(cr);
      Painter painter(cr);
      painter.SetTransform(Affine::Scale(scale, scale));
      painter.ClipRect(clip);
      painter.DrawShadow(card, Theme::Radius::Card, Theme::CardShadow, covered == 1);
      painter.FillRect(card, Theme::Surface, Theme::Radius::Card);
      cairo_destroy(cr);
      cairo_surface_flush(surfaces[covered]);
    }
    const size_t bytes = size_t(cairo_image_surface_get_stride(surfaces[0])) * 800;
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(surfaces[0]),
                          cairo_image_surface_get_data(surfaces[1]), bytes),
              0)
        << "clip " << clip.x << ", " << clip.y << ", " << clip.width << " x " << clip.height;
    for (auto* surface : surfaces) cairo_surface_destroy(surface);
  }
}

}  // namespace
}  // namespace Engine
