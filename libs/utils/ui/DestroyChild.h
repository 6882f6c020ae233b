#pragma once

namespace Engine {
class Node;
}

namespace Morvane::Utils::UI {

// Destroys every child of `node` (and their subtrees), keeping the node itself. During a frame
// the children go at its end, as every destruction does.
void DestroyChild(Engine::Node& node);

}  // namespace Morvane::Utils::UI
