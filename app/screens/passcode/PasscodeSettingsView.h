#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/domain/passcode/PasscodeRepository.h"
#include "app/meta/shared/SimpleToggle.h"
#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Passcode {

// Setting the lock up: the lock and biometrics switches, and (while the lock switch is on) the
// recovery address and the new passcode twice. Leaving (the back arrow or the back key) saves:
// the biometrics choice always; the lock off at once; the lock on only when the address is one
// plain mail address, the passcode has four digits (or both fields are empty and a passcode is
// already stored) and the repeat matches. The first check that fails says so in a dialog and the
// screen stays. The new passcode is hashed off the frame loop with the loader up, and the lock
// is switched on only after the passcode and the address are stored, so no interruption can
// leave a lock on without the code that opens it.
class PasscodeSettingsView : public Engine::Component {
 public:
  static constexpr std::size_t kLength = 4;

  // Template fields.
  Engine::Button* backButton = nullptr;
  Meta::Shared::SimpleToggle* passcodeToggle = nullptr;
  Meta::Shared::SimpleToggle* biometricsToggle = nullptr;
  Engine::TextInput* recoveryEmailInput = nullptr;
  Engine::TextInput* passcodeInput = nullptr;
  Engine::TextInput* repeatPasscodeInput = nullptr;
  Engine::Node* body = nullptr;

  // Collaborators, set by the scene (tests set their own).
  std::shared_ptr<Domain::Passcode::PasscodeRepository> repository;
  std::function<void()> back;

  void SaveAndLeave();
  bool IsSaving() const { return isSaving_; }

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Alert(const std::string& prefix);
  void Store(const std::string& address, const std::string& protectedPasscode);
  void Leave();

  Morvane::Reactivex::Disposables work_;
  bool isSaving_ = false;
  bool isLoaderUp_ = false;
};

}  // namespace Application::Core::View::Screens::Passcode
