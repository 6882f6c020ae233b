/*
 * Routes a button's clicks to a replaceable action; Hide leaves that action in place.
 */
#include "app/meta/shared/ActionButton.h"

#include "platform/engine/Node.h"

namespace Application::Meta::Shared {

void ActionButton::OnCreate() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  if (!button) return;
  Own(button->OnClick().Subscribe([this] {
    if (onClick) onClick();
  }));
}

void ActionButton::Show(std::function<void()> action) {
  GetNode().SetScale(1);
  GetNode().SetActive(true);
  // An empty action becomes one that does nothing.
  onClick = action ? std::move(action) : [] {};
}

void ActionButton::Hide() {
  GetNode().SetScale(0);
  GetNode().SetActive(false);
}

}  // namespace Application::Meta::Shared
