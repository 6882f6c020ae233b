#pragma once

#include <map>

#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Welcome {

// Stacks the active children of its node from the top down, each below the one before: a
// wrapping label takes the height of its text at the column's width, any other child keeps its
// own height (a chip group sets its height as its chips wrap). It re-stacks every frame, so a
// label that changes language or a chip group that fills later pushes what follows down.
class ColumnLayout : public Engine::Component {
 public:
  float spacing = 24;
  // Extra space above particular children (a new section).
  std::map<const Engine::Node*, float> spaceBefore;

  // Returns the height of the stacked content.
  float Arrange();

 protected:
  void OnShow() override { Arrange(); }
  void Update(float /*deltaTime*/) override { Arrange(); }
};

}  // namespace Application::Core::View::Screens::Welcome
