/*
 * Picks out the elements of a node that have a colour and reads or writes it according to their
 * kind. On decides which elements qualify; GetColor and SetColor then work out the kind again on
 * each call. A Graphic holds a plain pointer, so it must not be used after its element is gone.
 */
#include "libs/tweener/Graphic.h"

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"

namespace Morvane::Reactivex::Tweener {

std::vector<Graphic> Graphic::On(const Engine::Node& node) {
  std::vector<Graphic> graphics;
  for (Engine::Element* element : node.Elements()) {
    auto* image = dynamic_cast<Engine::Image*>(element);
    bool colored = dynamic_cast<Engine::Panel*>(element) || dynamic_cast<Engine::Label*>(element) ||
                   (image && image->Tint());
    if (colored) graphics.push_back(Graphic(element));
  }
  return graphics;
}

Utils::Color Graphic::GetColor() const {
  if (auto* panel = dynamic_cast<Engine::Panel*>(element_)) return panel->Fill();
  if (auto* label = dynamic_cast<Engine::Label*>(element_)) return label->GetColor();
  // White stands in when the tint was removed after On had chosen the picture.
  if (auto* image = dynamic_cast<Engine::Image*>(element_))
    return image->Tint().value_or(Utils::Color{1, 1, 1, 1});
  return {};
}

void Graphic::SetColor(Utils::Color color) const {
  if (auto* panel = dynamic_cast<Engine::Panel*>(element_)) panel->SetFill(color);
  if (auto* label = dynamic_cast<Engine::Label*>(element_)) label->SetColor(color);
  if (auto* image = dynamic_cast<Engine::Image*>(element_)) image->SetTint(color);
}

}  // namespace Morvane::Reactivex::Tweener
