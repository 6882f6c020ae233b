#pragma once

#include "platform/engine/Component.h"

namespace Morvane::Utils::UI {

// Greys out its node and everything below it (a locked or spent item): every tinted picture gets
// the grey of its tint's average channel, fully opaque, and every picture in its own colours is
// drawn in greys of its own luminosity.
class Grayscale : public Engine::Component {
 public:
  void SetActive();
};

}  // namespace Morvane::Utils::UI
