#pragma once

#include "app/meta/shared/SimpleToggle.h"
#include "app/meta/shared/Swapper.h"
#include "libs/localizations/ui/TextFormat.h"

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

  static constexpr float kRowHeight = 128;
  // A row `index` rows down inside `card`: a one-line localised caption on the left and the
  // switch on the right. The row is named `name` + "Row" and the switch `name`.
  static Meta::Shared::SimpleToggle& Row(
      Engine::Node& card, int index, const char* name, const char* key,
      Morvane::Localizations::TextFormat format = Morvane::Localizations::TextFormat::None);
};

}  // namespace Application::Core::View::Widgets::Journal
