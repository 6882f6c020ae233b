#pragma once

#include "platform/engine/Theme.h"

typedef struct _PangoContext PangoContext;

namespace Engine {

// The one pango context every label lays its text out with. Metrics hinting is off, so a layout
// measured once is valid at any drawn scale and labels can keep their layouts across resizes.
// The first use checks that the design's font is installed and logs once when fontconfig has to
// substitute another.
class TextSystem {
 public:
  static PangoContext* Context();
  // Lays out a sample in `style`, so its font is matched and loaded now rather than in the
  // first frame that needs it.
  static void Warm(const Theme::TextStyle& style);
};

}  // namespace Engine
