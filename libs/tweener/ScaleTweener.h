#pragma once

#include "libs/tweener/VectorTweener.h"

namespace Morvane::Reactivex::Tweener {

// Tweens the scale of its node (x and y; z is ignored).
class ScaleTweener : public VectorTweener {
 public:
  Observable<Unit> Play() override;
};

}  // namespace Morvane::Reactivex::Tweener
