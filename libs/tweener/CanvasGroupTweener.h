#pragma once

#include "libs/tweener/FloatTweener.h"

namespace Morvane::Reactivex::Tweener {

// Tweens the group alpha of its node, which fades the node and everything below it.
class CanvasGroupTweener : public FloatTweener {
 public:
  Observable<Unit> Play() override;
};

}  // namespace Morvane::Reactivex::Tweener
