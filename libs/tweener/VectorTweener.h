#pragma once

#include "core/reactivex/tweener/Vector3.h"
#include "libs/tweener/Tweener.h"

namespace Morvane::Reactivex::Tweener {

// A tweener of a 3-vector, from (1, 1, 1) to (1.5, 1.5, 1.5) unless the layout says otherwise.
class VectorTweener : public TweenerComponent<Vector3> {
 protected:
  VectorTweener() : TweenerComponent(Vector3{1, 1, 1}, Vector3{1.5f, 1.5f, 1.5f}) {}
};

}  // namespace Morvane::Reactivex::Tweener
