#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

// The frame of an activity screen: a full-bleed calm background, the back arrow at the top left,
// a stage in the middle for the activity and, when asked for, one short instruction in Body
// under the top bar. Each activity builds its own content on `stage`.
struct ActivityFrame {
  static constexpr float kTopBarTop = 48;
  static constexpr float kTopBarHeight = 120;
  static constexpr float kInstructionTop = kTopBarTop + kTopBarHeight + 24;
  static constexpr float kInstructionHeight = 112;

  Engine::Node& view;
  Engine::Node& stage;
  Engine::Node* instructions = nullptr;

  // `viewName` names the root (the screen component's class). `instructionKey` is a phrase key,
  // or empty for a label the screen fills itself; with `withInstructions` false there is none.
  static ActivityFrame Build(Engine::Node& root, const std::string& viewName,
                             Engine::Color background, bool withInstructions,
                             const std::string& instructionKey = "");
};

}  // namespace Application::Core::View::Screens::Activities
