/*
 * Picks the enabled or the disabled colour once and writes it to the image, panel and label on the
 * swapper's own node.
 */
#include "app/meta/shared/ColorSwapper.h"

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"

namespace Application::Meta::Shared {

void ColorSwapper::Swap(bool isEnabled) {
  Engine::Color color = isEnabled ? enabledColor : disabledColor;
  Engine::Node& node = GetNode();
  // The three checks are independent: a node with both a panel and a label gets the same colour on
  // both.
  if (auto* image = node.GetComponent<Engine::Image>()) image->SetTint(color);
  if (auto* panel = node.GetComponent<Engine::Panel>()) panel->SetFill(color);
  if (auto* label = node.GetComponent<Engine::Label>()) label->SetColor(color);
}

}  // namespace Application::Meta::Shared
