/*
 * Tweens its node's transparency from 1 to 0 once, on creation.
 */
#include "libs/utils/ui/FadeOut.h"

#include "libs/utils/ui/AnimationExtensions.h"

namespace Morvane::Utils::UI {

void FadeOut::OnCreate() {
  AnimationExtensions::TweenTransparency(GetNode(), 1, 0, duration, startDelay);
}

}  // namespace Morvane::Utils::UI
