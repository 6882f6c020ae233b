/*
 * Shows one toy node at a time: creation copies the toys into a cycle list, and each press steps
 * that list and then shows whatever it now points to.
 */
#include "app/screens/activities/fidget/FidgetView.h"

namespace Application::Core::View::Screens::Activities::Fidget {

void FidgetView::OnCreate() {
  for (Engine::Node* game : games) activities.Add(game);
}

void FidgetView::OnShow() {
  if (nextGame) {
    OwnWhileShown(nextGame->OnClick().Subscribe([this] {
      activities.Next();
      Show();
    }));
  }
  if (previousGame) {
    OwnWhileShown(previousGame->OnClick().Subscribe([this] {
      activities.Previous();
      Show();
    }));
  }
  Show();
}

void FidgetView::Show() {
  // With no toys there is nothing to show or hide.
  if (activities.Count() == 0) return;
  Engine::Node* current = activities.Current();
  for (Engine::Node* game : games) {
    if (game != current) game->SetActive(false);
  }
  current->SetActive(true);
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
