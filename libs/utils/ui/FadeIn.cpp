/*
 * Tweens its node's transparency from 0 to 1 once, on creation.
 */
#include "libs/utils/ui/FadeIn.h"

#include "libs/utils/ui/AnimationExtensions.h"

namespace Morvane::Utils::UI {

void FadeIn::OnCreate() {
  AnimationExtensions::TweenTransparency(GetNode(), 0, 1, duration, startDelay);
}

}  // namespace Morvane::Utils::UI
