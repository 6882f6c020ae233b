#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Affine.h"
#include "platform/engine/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Engine {

class Node;
class Painter;
class Stage;

// Draws the stage into one offscreen image (24-bit RGB, cairo's native layout), the same for every
// backend: the SDL window copies it to the screen, headless runs and captures read it directly.
// The whole canvas is drawn when anything changed; when only confined areas changed (see
// Redraw::Confined) just those rectangles are drawn again, clipped to whole pixels, which gives
// the same pixels as drawing everything. Otherwise Render() returns at once.
//
// Nodes outside the visible area are skipped: a node's own elements when its rectangle (with a
// margin for shadows and overhanging text) misses the current clip, and a clipping node's whole
// subtree when its rectangle does, which is what keeps long scrolled pages cheap.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws if a redraw is pending or the size changed; returns whether it drew.
  bool Render(Stage& stage);
  // Draws the whole frame unconditionally.
  void Draw(Stage& stage);
  // The pixel rectangles the last Render() or Draw() changed (the whole frame after a full draw),
  // so a backend presents only those.
  const std::vector<PixelRect>& Damage() const { return damage_; }

  PixelSize Size() const { return size_; }
  const uint8_t* Pixels() const;
  int Stride() const;
  cairo_surface_t* Surface() const { return surface_; }
  int64_t FramesDrawn() const { return framesDrawn_; }

 private:
  void Resize(PixelSize size);
  void DrawClipped(Stage& stage, const std::vector<PixelRect>& areas);
  // The changed areas that fall on the frame, in pixels; empty when none does.
  std::vector<PixelRect> AreasInPixels(const Stage& stage) const;
  bool CoversHalf(const std::vector<PixelRect>& areas) const;
  void DrawFocusRing(Painter& painter, Stage& stage, const Affine& canvasToPixels);
  void DrawNode(Painter& painter, Node& node, const Affine& parentToPixels, float parentAlpha,
                const Rect& clip);

  cairo_surface_t* surface_ = nullptr;
  PixelSize size_;
  int64_t framesDrawn_ = 0;
  std::vector<PixelRect> damage_;
};

}  // namespace Engine
