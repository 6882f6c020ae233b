#pragma once

#include <memory>

#include "platform/engine/Geometry.h"

namespace Engine {

// The platform's keyboard for text fields, behind a small seam: a focused field asks for it with
// the rectangle it occupies (so a phone shows its on-screen keyboard and a desktop input method
// puts its candidate list beside the field), and lets it go when it loses the focus. Until a
// backend installs one, nothing happens (headless runs and tests).
class TextInputMethod {
 public:
  virtual ~TextInputMethod() = default;
  virtual void Show(Rect canvasRect) = 0;
  virtual void Hide() = 0;

  static TextInputMethod& Current();
  // Null goes back to doing nothing.
  static void Install(std::shared_ptr<TextInputMethod> method);
};

}  // namespace Engine
