/*
 * Connects three shortcut buttons to their actions for as long as the screen is shown, skipping
 * missing buttons and copying each action at that moment.
 */
#include "app/screens/activities/ActivitiesView2.h"

namespace Application::Core::View::Screens::Activities {

void ActivitiesView2::OnShow() {
  auto follow = [this](Engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    OwnWhileShown(button->OnClick().Subscribe([action](Engine::Button::Unit) {
      if (action) action();
    }));
  };
  follow(randomButton, random);
  follow(cardButton, card);
  follow(callButton, call);
}

}  // namespace Application::Core::View::Screens::Activities
