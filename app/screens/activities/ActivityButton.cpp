/*
 * Passes a tile's title and presses through to the label and button set by its builder, throwing
 * std::logic_error when the one needed is null.
 */
#include "app/screens/activities/ActivityButton.h"

#include <stdexcept>

namespace Application::Core::View::Screens::Activities {

void ActivityButton::SetTitle(std::string text) {
  if (!titleText) throw std::logic_error("ActivityButton has no titleText");
  titleText->SetText(std::move(text));
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> ActivityButton::OnEnter() const {
  if (!button) throw std::logic_error("ActivityButton has no button");
  return button->OnClick();
}

}  // namespace Application::Core::View::Screens::Activities
