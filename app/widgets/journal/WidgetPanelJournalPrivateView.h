#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Journal {

// An invitation to protect the journal with a passcode; it hides itself once the lock is on.
class WidgetPanelJournalPrivateView : public Engine::Component {
 public:
  // Template field.
  Engine::Button* secureButton = nullptr;

  static bool IsPasscodeEnabled();
  void Hide();
  // Opens the passcode settings screen above the current one.
  void SecureData() const;
  void OnClick();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Journal
