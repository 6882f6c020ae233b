#pragma once

#include "platform/engine/Component.h"

namespace Morvane::Utils::UI {

// Fades its node out from opaque when the component is created, after `startDelay` seconds.
class FadeOut : public Engine::Component {
 public:
  float startDelay = 0;
  float duration = 1;

 protected:
  void OnCreate() override;
};

}  // namespace Morvane::Utils::UI
