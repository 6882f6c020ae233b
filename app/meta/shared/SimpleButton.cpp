/*
 * Passes clicks, visibility and the pop-in on to one button. The public calls go through Target,
 * and without a button they have no effect.
 */
#include "app/meta/shared/SimpleButton.h"

#include "libs/utils/ui/AnimationExtensions.h"
#include "platform/engine/Node.h"

namespace Application::Meta::Shared {

using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;

void SimpleButton::OnCreate() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
}

// Searches the node again while the field is null, so a call made before OnCreate finds the button
// too.
Engine::Button* SimpleButton::Target() const {
  return button ? button : GetNode().GetComponent<Engine::Button>();
}

Observable<Unit> SimpleButton::OnClick() const {
  Engine::Button* target = Target();
  return target ? target->OnClick() : Observable<Unit>();
}

void SimpleButton::SetActive(bool value) {
  if (Engine::Button* target = Target()) target->GetNode().SetActive(value);
}

void SimpleButton::Grow() {
  if (Engine::Button* target = Target()) {
    Morvane::Utils::UI::AnimationExtensions::Grow(target->GetNode(), 0, kGrowDuration, kGrowFactor);
  }
}

}  // namespace Application::Meta::Shared
