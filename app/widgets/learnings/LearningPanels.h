#pragma once

#include "app/domain/learnings/Learning.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Learnings {

// The home cards of the learnings: today's learning and today's quote, each a Heading, the
// item's text and a "more" button that opens the item.
class LearningPanels {
 public:
  static Engine::Node& BuildWidgetPanelLearning(Engine::Node& column);
  static Engine::Node& BuildWidgetPanelQuote(Engine::Node& column);

  // Opens the item screen of the learning's type with the learning as the scene object.
  static void Open(const Domain::Learnings::LearningPtr& learning);
};

}  // namespace Application::Core::View::Widgets::Learnings
