#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Pledge {

// The daily pledge: the person's own reason, which they may edit, and the pledge button. Taking
// the pledge marks today, thanks them for three seconds and goes back by itself; during those
// seconds neither the back button nor the back key leaves. The reason is stored on any leaving.
// Nothing that was not stored is taken for done: a pledge the store refused is not thanked for,
// and a reason it refused keeps the screen open with the words on it; either way the person is
// told and may try again.
class PledgeView : public Engine::Component {
 public:
  static constexpr const char* kReasonKey = "pledge_reason";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr double kFadeOutAfterSeconds = 2.5;
  static constexpr double kLeaveAfterSeconds = 3.0;

  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::Button* pledgeButton = nullptr;
  Engine::Node* congrats = nullptr;
  Engine::TextInput* textInput = nullptr;

  // Collaborators, set by the scene (tests set stand-ins).
  // Takes today's pledge; false when it could not be stored.
  std::function<bool()> pledge;
  std::function<void()> back;
  // Tells the person that something was not stored, in the words of that phrase key.
  std::function<void(const char* phraseKey)> tellNotSaved;

  void Pledge();
  void ShowCongrats();
  void Back();
  // Stores the reason unless it is stored already; false (and the person told) when it could not.
  bool SaveReason();

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  Morvane::Reactivex::Disposables disposables_;
  bool isPledging_ = false;
  // The reason as the store holds it, so leaving does not write it again.
  std::optional<std::string> storedReason_;
  int leaveGuard_ = 0;
};

}  // namespace Application::Core::View::Screens::Pledge
