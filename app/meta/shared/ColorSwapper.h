#pragma once

#include "app/meta/shared/Swapper.h"
#include "platform/engine/Color.h"
#include "platform/engine/Theme.h"

namespace Application::Meta::Shared {

// Colours the drawable on its own node by a toggle's state: a picture's tint, a panel's fill
// (a toggle's track) or a caption's colour, whichever the node has.
class ColorSwapper : public Swapper {
 public:
  Engine::Color enabledColor = Engine::Theme::Tide;
  Engine::Color disabledColor = Engine::Theme::Border;

  void Swap(bool isEnabled) override;
};

}  // namespace Application::Meta::Shared
