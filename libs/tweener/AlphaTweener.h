#pragma once

#include <vector>

#include "libs/tweener/FloatTweener.h"
#include "libs/tweener/Graphic.h"

namespace Morvane::Reactivex::Tweener {

// Tweens the alpha of every coloured element on its node (panels, captions, tinted pictures),
// keeping their red, green and blue. The elements are looked up at the first play and kept.
class AlphaTweener : public FloatTweener {
 public:
  Observable<Unit> Play() override;

 private:
  std::vector<Graphic> graphics_;
  bool found_ = false;
};

}  // namespace Morvane::Reactivex::Tweener
