/*
 * Backs a captioned button: clicks come from the assigned button or the node's own, and the
 * caption and icon calls do nothing when that part is not set.
 */
#include "app/meta/shared/TextButton.h"

#include "platform/engine/Node.h"

namespace Application::Meta::Shared {

using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;

void TextButton::OnCreate() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
}

Observable<Unit> TextButton::OnClick() const {
  // Repeats OnCreate's lookup without storing it, so it also works before OnCreate.
  Engine::Button* target = button ? button : GetNode().GetComponent<Engine::Button>();
  return target ? target->OnClick() : Observable<Unit>();
}

void TextButton::SetText(std::string text) {
  if (title) title->SetText(std::move(text));
}

void TextButton::HideIcon() {
  if (icon) icon->GetNode().SetActive(false);
}

}  // namespace Application::Meta::Shared
