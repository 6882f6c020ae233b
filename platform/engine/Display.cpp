/*
 * Answers from the current stage's view, falling back to a zero size and one unit per pixel while
 * there is no stage.
 */
#include "platform/engine/Display.h"

#include "platform/engine/Stage.h"

namespace Engine {

PixelSize Display::Pixels() {
  Stage* stage = Stage::Current();
  return stage ? stage->View().pixels : PixelSize{};
}

Rect Display::SafeArea() { return {0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight}; }

float Display::CanvasUnitsPerPixel() {
  Stage* stage = Stage::Current();
  return stage ? static_cast<float>(1.0 / stage->View().Scale()) : 1.0f;
}

}  // namespace Engine
