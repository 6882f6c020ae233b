/*
 * Throws at show time when the button or the tutorials are unset; openHome may stay empty, and
 * then a tap just marks the step.
 */
#include "app/screens/welcome/WelcomeView.h"

#include <stdexcept>

namespace Application::Core::View::Screens::Welcome {

void WelcomeView::OnShow() {
  if (!welcomeButton || !tutorials) throw std::logic_error("WelcomeView is missing a layout field");
  OwnWhileShown(welcomeButton->OnClick().Subscribe([this] {
    tutorials->MarkDone(Domain::User::TutorialRepository::kWelcome);
    if (openHome) openHome();
  }));
}

}  // namespace Application::Core::View::Screens::Welcome
