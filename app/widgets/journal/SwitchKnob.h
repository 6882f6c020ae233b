#pragma once

#include "app/meta/shared/SimpleToggle.h"
#include "app/meta/shared/Swapper.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// Moves a switch's white knob to the right end of its track when on and the left end when off.
class SwitchKnob : public Meta::Shared::Swapper {
 public:
  Engine::Node* knob = nullptr;

  void Swap(bool isEnabled) override;

  // A switch (track, knob, button and toggle) named `name` at the right end of `row`.
  static Meta::Shared::SimpleToggle& Build(Engine::Node& row, const char* name);
};

}  // namespace Application::Core::View::Widgets::Journal
