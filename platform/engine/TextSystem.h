#pragma once

#include <optional>

#include "platform/engine/Theme.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace Engine {

// The one pango context every label lays its text out with. Metrics hinting is off, so a layout
// measured once is valid at any drawn scale and labels can keep their layouts across resizes.
// The first use checks that the design's font is installed and logs once when fontconfig has to
// substitute another.
//
// The text scale multiplies every text size at once (the person's "Text size" choice), so each
// style of the theme, and every screen built from them, grows together. Labels and layout groups
// notice a change through the generation and lay their text out again.
class TextSystem {
 public:
  static PangoContext* Context();
  // Sets the design's font on `layout` in `style`'s weight at `size` canvas units.
  static void SetFont(PangoLayout* layout, const Theme::TextStyle& style, float size);
  // Lays out a sample in `style`, so its font is matched and loaded now rather than in the
  // first frame that needs it.
  static void Warm(const Theme::TextStyle& style);

  // The smallest and largest scale a person can choose; others are clamped into this range.
  static constexpr float kMinScale = 0.85f;
  static constexpr float kMaxScale = 1.5f;

  static float Scale();
  // The desktop's own text scaling where it can be known (see DesktopTextScale), for a first
  // value before the person chooses; empty when the desktop does not say.
  static std::optional<float> DesktopScale();
  static void SetScale(float scale);
  // A size in canvas units as drawn at the current scale.
  static float Scaled(float size) { return size * Scale(); }
  // A box height meant for text at the default size, grown with the text scale (never shrunk),
  // for rows and buttons whose height is fixed when the screen is built.
  static float Grown(float height) { return Scale() > 1 ? height * Scale() : height; }
  // The height a box needs for `lines` lines of `style` at the current scale: every line with its
  // full line spacing, which is what a label that wraps and ellipsizes asks of its box.
  static float LinesHeight(const Theme::TextStyle& style, int lines);
  // Grows by one with every change of the scale.
  static unsigned Generation();
};

}  // namespace Engine
