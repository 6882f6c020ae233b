#pragma once

#include "libs/tweener/FloatTweener.h"

namespace Morvane::Reactivex::Tweener {

// Tweens the rotation of its node in degrees (clockwise on screen).
class RotationTweener : public FloatTweener {
 public:
  Observable<Unit> Play() override;
};

}  // namespace Morvane::Reactivex::Tweener
