#pragma once

#include <functional>
#include <string>

#include "platform/accessibility/AccessibleItem.h"

namespace Engine {
class Element;
class Node;
class Stage;
}  // namespace Engine

namespace Platform::Accessibility {

// Reads the live stage into what a screen reader is told: every control (button, switch,
// slider, text field), every label that is not part of a control, and every picture that has a
// name, in the order the screen built them. While a dialog is up only its items are read, as
// only its controls take the keyboard. What a thing is called and what the screen is called
// come from the application, which knows its phrases; this layer knows only the elements.
class ScreenReading {
 public:
  struct Describer {
    // The name of a control or picture in the person's language; empty when nothing names it.
    std::function<std::string(const Engine::Node&)> nameOf;
    // The title of the screen on show.
    std::function<std::string(Engine::Stage&)> titleOf;
  };

  static AccessibleScreen Read(Engine::Stage& stage, const Describer& describer);
  // The control of the item read with `key`, while its node is still shown; null when gone.
  static Engine::Element* ControlOf(Engine::Stage& stage, const void* key);
};

}  // namespace Platform::Accessibility
