#pragma once

#include "core/color/Color.h"
#include "libs/tweener/Tweener.h"

namespace Morvane::Reactivex::Tweener {

// A tweener of a colour, from (0.8, 0.2, 0.2, 1) to (0.2, 0.5, 0.8, 1) unless the layout says
// otherwise.
class ColorTweener : public TweenerComponent<Utils::Color> {
 protected:
  ColorTweener()
      : TweenerComponent(Utils::Color{0.8f, 0.2f, 0.2f, 1}, Utils::Color{0.2f, 0.5f, 0.8f, 1}) {}
};

}  // namespace Morvane::Reactivex::Tweener
