#pragma once

#include <string>

#include "app/screens/activities/common/ActivityLayout.h"
#include "platform/engine/Color.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

// The shared activity screen (background, back arrow, "try another") with a stage under its top
// bar for the activity and, when asked for, one short instruction in Body below the bar. Each
// activity builds its own content on `stage`, which is drawn beneath the two buttons.
struct ActivityFrame {
  static constexpr float kInstructionTop = ActivityLayout::kContentTop;
  static constexpr float kInstructionHeight = 112;

  Engine::Node& view;
  Engine::Node& stage;
  Engine::Node* instructions = nullptr;

  // `viewName` names the root (the screen component's class). `instructionKey` is a phrase key,
  // or empty for a label the screen fills itself; with `withInstructions` false there is none.
  static ActivityFrame Build(Engine::Node& root, const std::string& viewName,
                             const std::string& activityId, Engine::Color background,
                             bool withInstructions, const std::string& instructionKey = "");
};

}  // namespace Application::Core::View::Screens::Activities
