#pragma once

#include "core/reactivex/tweener/Vector3.h"
#include "platform/engine/Component.h"

namespace Morvane::Utils::UI {

enum class Orientation { Portrait = 0, Landscape = 1 };

// Gives its node one scale on phones and another on tablets, set once when it starts. A screen
// is a tablet when its short side over its long side (for the chosen orientation) is above 0.6:
// a 1080 x 1920 phone (0.5625) is not, a 1536 x 2048 tablet (0.75) is.
class AspectRatioScale : public Engine::Component {
 public:
  using Vector3 = Reactivex::Tweener::Vector3;

  Orientation orientation = Orientation::Portrait;
  Vector3 mobileScale{1, 1, 1};
  Vector3 tabletScale{1, 1, 1};

  static constexpr float kTabletAspect = 0.6f;

  bool IsTablet() const;

 protected:
  void OnCreate() override;
};

}  // namespace Morvane::Utils::UI
