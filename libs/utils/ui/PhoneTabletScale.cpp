/*
 * Chooses between two scales by the screen's aspect ratio and applies the x and y of the chosen
 * one; z is not used.
 */
#include "libs/utils/ui/PhoneTabletScale.h"

#include "libs/utils/ui/DisplaySafeArea.h"
#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

bool AspectRatioScale::IsTablet() const {
  Engine::PixelSize screen = DisplaySafeArea::ScreenSize();
  // A screen without area counts as a phone, which also avoids dividing by zero.
  if (screen.width <= 0 || screen.height <= 0) return false;
  float w = float(screen.width), h = float(screen.height);
  float aspect = orientation == Orientation::Portrait ? w / h : h / w;
  return aspect > kTabletAspect;
}

void AspectRatioScale::OnCreate() {
  const Vector3& scale = IsTablet() ? tabletScale : mobileScale;
  GetNode().SetScale(Engine::Vec2{scale.x, scale.y});
}

}  // namespace Morvane::Utils::UI
