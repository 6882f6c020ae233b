#include "libs/dialogs/DialogView.h"

#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace Morvane::Dialogs {

void DialogView::Bind(Engine::Button& button, std::string text) {
  Own(button.OnClick().Subscribe([this, text = std::move(text)] { Answer(text); }));
}

void DialogView::TakeFocus() {
  if (auto* stage = Engine::Stage::Current()) stage->Input().Focus(this);
}

void DialogView::Answer(const std::string& text) {
  // Two presses in one frame (a double tap) answer once: the node goes only at the end of it.
  if (answered_) return;
  answered_ = true;
  GetNode().Destroy();
  if (onAnswer_) onAnswer_(text);
}

}  // namespace Morvane::Dialogs
