#pragma once

#include <functional>
#include <memory>

#include "app/domain/user/TutorialRepository.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Welcome {

// A one-button welcome: the tap marks the "welcome" tutorial step done and opens home. It stores
// no profile, so on its own it would not stop the welcome screen from coming back at the next
// start; the welcome scene uses WelcomeView2.
class WelcomeView : public Engine::Component {
 public:
  // Layout-set field.
  Engine::Button* welcomeButton = nullptr;

  std::shared_ptr<Domain::User::TutorialRepository> tutorials;
  std::function<void()> openHome;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Welcome
