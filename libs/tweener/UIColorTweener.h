#pragma once

#include <vector>

#include "libs/tweener/ColorTweener.h"
#include "libs/tweener/Graphic.h"

namespace Morvane::Reactivex::Tweener {

// Tweens the whole colour of every coloured element on its node (panels, captions, tinted
// pictures). The elements are looked up at the first play and kept.
class UIColorTweener : public ColorTweener {
 public:
  Observable<Unit> Play() override;

 private:
  std::vector<Graphic> graphics_;
  bool found_ = false;
};

}  // namespace Morvane::Reactivex::Tweener
