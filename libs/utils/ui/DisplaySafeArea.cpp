/*
 * Answers safe-area queries from a process-wide override when one is set, and otherwise from a
 * rectangle covering the whole current screen.
 */
#include "libs/utils/ui/DisplaySafeArea.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Viewport.h"

namespace Morvane::Utils::UI {

namespace {
// While this holds a rectangle, Get returns it unchanged even if the window is resized.
std::optional<SafeAreaRect> platformArea;
}  // namespace

SafeAreaRect DisplaySafeArea::Get() {
  if (platformArea) return *platformArea;
  Engine::PixelSize size = ScreenSize();
  return {0, 0, float(size.width), float(size.height)};
}

Engine::PixelSize DisplaySafeArea::ScreenSize() {
  if (Engine::Stage* stage = Engine::Stage::Current()) return stage->View().pixels;
  return {int(Engine::Viewport::kCanvasWidth), int(Engine::Viewport::kCanvasHeight)};
}

void DisplaySafeArea::Set(std::optional<SafeAreaRect> area) { platformArea = area; }

}  // namespace Morvane::Utils::UI
