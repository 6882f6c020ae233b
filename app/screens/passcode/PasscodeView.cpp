/*
 * Collects the typed digits and lets the person in when the login or the biometric check says yes.
 * Keys go through OnDigit to Check, and both kinds of answer end in OnAnswer. The bullets are
 * redrawn from the passcode's length, so each change to it on this screen has to be followed by
 * DrawBullets.
 */
#include "app/screens/passcode/PasscodeView.h"

#include <stdexcept>

#include "core/reactivex/Error.h"
#include "core/reactivex/Observables.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "libs/utils/ui/Loader.h"

namespace Application::Core::View::Screens::Passcode {

using Morvane::Reactivex::Error;
using Morvane::Utils::UI::AnimationExtensions;
using Morvane::Utils::UI::Loader;

void PasscodeView::OnShow() {
  if (!screen || digits.empty() || bullets.size() != kLength || !recoveryButton) {
    throw std::logic_error("PasscodeView is missing a layout field");
  }
  std::vector<Morvane::Reactivex::Observable<int>> clicks;
  for (PasscodeDigit* digit : digits) clicks.push_back(digit->OnClicked());
  OwnWhileShown(Morvane::Reactivex::Observables::Merge(clicks).Subscribe(
      [this](int value) { OnDigit(value); }));
  OwnWhileShown(recoveryButton->OnClick().Subscribe([this] {
    if (recovery) work_.Add(recovery().Subscribe(nullptr, [](const Error&) {}));
  }));
  DrawBullets();
  if (isBiometricsEnabled && isBiometricsEnabled() && biometrics) {
    // A biometric check that answers no shakes the screen like a wrong code, while one that ends
    // in an error is ignored and leaves the keypad as it was.
    work_.Add(
        biometrics().Subscribe([this](bool passed) { OnAnswer(passed); }, [](const Error&) {}));
  }
}

void PasscodeView::OnDigit(int value) {
  if (isChecking_) return;
  if (value < 0) {
    if (!passcode.empty()) passcode.pop_back();
  } else if (passcode.size() < kLength) {
    passcode += std::to_string(value % 10);
  }
  DrawBullets();
  if (passcode.size() == kLength) Check();
}

void PasscodeView::Check() {
  if (!login) return;
  isChecking_ = true;
  Loader::Show();
  isLoaderUp_ = true;
  auto done = [this] {
    if (isLoaderUp_) Loader::Hide();
    isLoaderUp_ = false;
    isChecking_ = false;
  };
  work_.Add(login(passcode).Subscribe(
      [this, done](bool matched) {
        // The loader goes down and the keypad opens before the answer is handled, since success
        // may move to another screen.
        done();
        OnAnswer(matched);
      },
      [this, done](const Error&) {
        done();
        Fail();
      }));
}

void PasscodeView::OnAnswer(bool matched) {
  if (!matched) {
    Fail();
    return;
  }
  passcode.clear();
  if (success) success();
}

void PasscodeView::Fail() {
  Own(AnimationExtensions::Shake(*screen, kShakeSeconds, kShakeAmount, kShakeDecrease));
  passcode.clear();
  DrawBullets();
}

void PasscodeView::DrawBullets() {
  // With two digits typed, bullets 0 and 1 are filled and 2 and 3 are empty.
  for (std::size_t i = 0; i < bullets.size(); ++i) bullets[i]->SetFilled(passcode.size() > i);
}

void PasscodeView::OnHide() {
  work_.Dispose();
  if (isLoaderUp_) Loader::Hide();
  isLoaderUp_ = false;
  isChecking_ = false;
}

void PasscodeView::OnDestroy() { OnHide(); }

}  // namespace Application::Core::View::Screens::Passcode
