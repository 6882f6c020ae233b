#pragma once

#include "core/reactivex/Observable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"

namespace Application::Core::View::Screens::Passcode {

// One key of the keypad. A click reports `value`: 0 to 9 for the digits, a negative value for
// the delete key.
class PasscodeDigit : public Engine::Component {
 public:
  static constexpr int kDelete = -1;

  Engine::Button* button = nullptr;
  int value = 0;

  Morvane::Reactivex::Observable<int> OnClicked() const;
};

// One of the four dots that count the typed digits: grey when filled, white when not.
class PasscodeBullet : public Engine::Component {
 public:
  static constexpr Engine::Color kFilled{0.37f, 0.37f, 0.37f, 1.0f};
  static constexpr Engine::Color kEmpty{1.0f, 1.0f, 1.0f, 1.0f};

  Engine::Image* fill = nullptr;

  void SetFilled(bool filled);
  bool IsFilled() const;
};

}  // namespace Application::Core::View::Screens::Passcode
