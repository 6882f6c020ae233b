#pragma once

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

// The parts of a screen whose sound starts with a touch on a picture (the bowl, the symbol).
class StartLayout {
 public:
  // A centred picture of `size`, at `centreY` of the stage's height.
  static Engine::Node& Picture(Engine::Node& stage, const std::string& name, const char* picture,
                               Engine::Vec2 size, float centreY);
  // An invisible button over `picture`. It is a node of its own so that, once switched off, it
  // can leave the picture as it is instead of veiling it.
  static Engine::Button& HitArea(Engine::Node& stage, const Engine::Node& picture);
  // Fades `node` slowly in and out for ever, like breath.
  static void Breathe(Engine::Node& node, float seconds);
};

}  // namespace Application::Core::View::Screens::Activities
