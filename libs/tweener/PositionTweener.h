#pragma once

#include "libs/tweener/VectorTweener.h"

namespace Morvane::Reactivex::Tweener {

// Tweens the position of its node (x and y; z is ignored).
class PositionTweener : public VectorTweener {
 public:
  Observable<Unit> Play() override;
};

}  // namespace Morvane::Reactivex::Tweener
