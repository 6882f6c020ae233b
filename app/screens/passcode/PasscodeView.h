#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/screens/passcode/PasscodeKeys.h"
#include "core/reactivex/Disposables.h"
#include "core/reactivex/Observable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Passcode {

// The lock screen: four bullets, a keypad and the recovery button. The fourth digit starts the
// check at once; while it runs (off the frame loop, with the loader up) the keypad takes no
// digit. A wrong code shakes the screen and clears the bullets, and the person may try again at
// once: there is no limit and no delay. When biometric unlock is allowed the device's check
// starts as the screen shows.
class PasscodeView : public Engine::Component {
 public:
  static constexpr std::size_t kLength = 4;
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeAmount = 5;
  static constexpr float kShakeDecrease = 1;

  // Template fields.
  Engine::Node* screen = nullptr;
  std::vector<PasscodeDigit*> digits;
  std::vector<PasscodeBullet*> bullets;
  Engine::Button* recoveryButton = nullptr;

  // The digits typed so far.
  std::string passcode;

  // Collaborators, set by the scene (tests set stand-ins).
  std::function<Morvane::Reactivex::Observable<bool>(const std::string&)> login;
  std::function<bool()> isBiometricsEnabled;
  std::function<Morvane::Reactivex::Observable<bool>()> biometrics;
  std::function<Morvane::Reactivex::Observable<bool>()> recovery;
  std::function<void()> success;

  void OnDigit(int value);
  bool IsChecking() const { return isChecking_; }

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void Check();
  void OnAnswer(bool matched);
  void Fail();
  void DrawBullets();

  Morvane::Reactivex::Disposables work_;
  bool isChecking_ = false;
  bool isLoaderUp_ = false;
};

}  // namespace Application::Core::View::Screens::Passcode
