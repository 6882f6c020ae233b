#include "libs/utils/ui/DestroyChild.h"

#include <vector>

#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

void DestroyChild(Engine::Node& node) {
  // Outside a frame a destruction removes the child at once, so walk a copy of the list.
  std::vector<Engine::Node*> children;
  for (const auto& child : node.Children()) children.push_back(child.get());
  for (Engine::Node* child : children) child->Destroy();
}

}  // namespace Morvane::Utils::UI
