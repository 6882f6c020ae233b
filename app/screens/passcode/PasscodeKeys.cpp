/*
 * Turns clicks on a key into its number, and keeps a dot's filled state in the tint of its image
 * alone.
 */
#include "app/screens/passcode/PasscodeKeys.h"

#include <stdexcept>

namespace Application::Core::View::Screens::Passcode {

Morvane::Reactivex::Observable<int> PasscodeDigit::OnClicked() const {
  if (!button) throw std::logic_error("PasscodeDigit has no button");
  return button->OnClick().Map([value = value](Morvane::Reactivex::Unit) { return value; });
}

void PasscodeBullet::SetFilled(bool filled) {
  if (fill) fill->SetTint(filled ? kFilled : kEmpty);
}

// Red is 0.37 in kFilled and 1.0 in kEmpty, so 0.5 separates them.
bool PasscodeBullet::IsFilled() const { return fill && fill->Tint() && fill->Tint()->r < 0.5f; }

}  // namespace Application::Core::View::Screens::Passcode
