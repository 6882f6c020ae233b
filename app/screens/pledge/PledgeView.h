#pragma once

#include <functional>

#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Pledge {

// The daily pledge: the person's own reason, which they may edit, and the pledge button. Taking
// the pledge marks today, thanks them for three seconds and goes back by itself; during those
// seconds neither the back button nor the back key leaves. The reason is stored on any leaving.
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
  std::function<void()> pledge;
  std::function<void()> back;

  void Pledge();
  void ShowCongrats();
  void Back();

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  Morvane::Reactivex::Disposables disposables_;
  bool isPledging_ = false;
};

}  // namespace Application::Core::View::Screens::Pledge
