#pragma once

#include "platform/engine/Component.h"

namespace Morvane::Utils::UI {

// Greys out its node and everything below it (a locked or spent item): every tinted picture gets
// the grey of its tint's average channel, fully opaque.
//
// FIXME: pictures drawn in their own colours (no tint) stay in colour; greying them needs a
// desaturating draw in the engine.
class Grayscale : public Engine::Component {
 public:
  void SetActive();
};

}  // namespace Morvane::Utils::UI
