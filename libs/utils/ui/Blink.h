#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Morvane::Utils::UI {

// Shows and hides `element` in turn every `interval` seconds, from its creation for as long as
// its own node exists (also while that node is hidden, so a blink keeps its rhythm).
class Blink : public Engine::Component {
 public:
  Engine::Node* element = nullptr;
  float interval = 0.5f;

 protected:
  void OnCreate() override;
};

}  // namespace Morvane::Utils::UI
