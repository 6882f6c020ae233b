#pragma once

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/widgets/TextInput.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::SafetyPlan {

// The parts of the safety plan screen, built here so the view only wires them: a step card
// (heading, sentence, examples, entries, the entry field with its add button, link chips) and
// the templates of one entry row and one link chip.
class SafetyPlanLayout {
 public:
  struct Step {
    Engine::Node* card = nullptr;
    Engine::TextInput* entryInput = nullptr;
    Engine::Button* addButton = nullptr;
    Engine::Label* addText = nullptr;
    // A Caption note under the field: the step is full, an entry is being changed.
    Engine::Label* note = nullptr;
    Engine::Label* linksTitle = nullptr;
    Engine::Node* links = nullptr;
  };
  struct Row {
    Engine::Node* node = nullptr;
    Engine::Label* text = nullptr;
    Engine::Button* editButton = nullptr;
    Engine::Button* openButton = nullptr;
    Engine::Label* openText = nullptr;
    Engine::Button* upButton = nullptr;
    Engine::Button* downButton = nullptr;
    Engine::Button* removeButton = nullptr;
  };
  struct Chip {
    Engine::Button* button = nullptr;
    Engine::Panel* fill = nullptr;
    Engine::Label* text = nullptr;
  };

  // The card "step_<number>" at the end of `column`.
  static Step BuildStep(Engine::Node& column, int number);
  // Row "entry_<index>" in the step's card, after the rows before it.
  static Row BuildRow(const Step& step, size_t index);
  // A chip named `name` showing `text`, at most `maxWidth` wide, at the end of `links`.
  static Chip BuildChip(Engine::Node& links, const std::string& name, const std::string& text,
                        float maxWidth);
  static void SetChipSelected(const Chip& chip, bool selected);
};

}  // namespace Application::Core::View::Screens::SafetyPlan
