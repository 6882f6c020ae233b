/*
 * Walks a node's whole subtree and turns its images grey, leaving other kinds of element as they
 * are.
 */
#include "libs/utils/ui/Grayscale.h"

#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

namespace {

void GreyOut(Engine::Node& node) {
  for (Engine::Element* element : node.Elements()) {
    auto* image = dynamic_cast<Engine::Image*>(element);
    if (!image) continue;
    if (!image->Tint()) {
      image->SetGrayscale(true);
      continue;
    }
    // A plain mean of the channels: a tint of (0.9, 0.6, 0.3) becomes 0.6 in all three.
    Engine::Color c = *image->Tint();
    float grey = (c.r + c.g + c.b) / 3;
    image->SetTint(Engine::Color{grey, grey, grey, 1});
  }
  for (const auto& child : node.Children()) GreyOut(*child);
}

}  // namespace

void Grayscale::SetActive() { GreyOut(GetNode()); }

}  // namespace Morvane::Utils::UI
