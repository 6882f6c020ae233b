/*
 * Builds an effect's child node once, then replays or hides it by switching that node's active
 * state.
 */
#include "libs/utils/ui/VFXScript.h"

#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

void VFXScript::Create() {
  // With no effect set nothing is built, and a later call tries again.
  if (instance_ || !effect) return;
  instance_ = &GetNode().AddChild("effect");
  instance_->Stretch();
  effect(*instance_);
}

void VFXScript::Show() {
  Create();
  if (!instance_) return;
  instance_->SetActive(false);
  instance_->SetActive(true);
}

void VFXScript::Hide() {
  Create();
  if (instance_) instance_->SetActive(false);
}

void VFXScript::OnShow() {
  if (autoplay) {
    Show();
  } else {
    Hide();
  }
}

}  // namespace Morvane::Utils::UI
