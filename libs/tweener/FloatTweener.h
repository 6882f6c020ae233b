#pragma once

#include "libs/tweener/Tweener.h"

namespace Morvane::Reactivex::Tweener {

// A tweener of one number, from 0 to 1 unless the layout says otherwise.
class FloatTweener : public TweenerComponent<float> {
 protected:
  FloatTweener() : TweenerComponent(0.0f, 1.0f) {}
};

}  // namespace Morvane::Reactivex::Tweener
