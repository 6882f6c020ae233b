/*
 * Connects the button to the activities screen each time the view is shown, and does nothing when
 * the layout has set no button.
 */
#include "app/widgets/tidewellbutton/TidewellButtonView.h"

#include "app/infra/providers/NavigationProvider.h"
#include "platform/engine/Button.h"

namespace Application::Core::View::Widgets::TidewellButton {

void TidewellButtonView::OnShow() {
  if (tidewellButton == nullptr) return;
  OwnWhileShown(tidewellButton->OnClick().Subscribe(
      [](Morvane::Reactivex::Unit) { Infra::Providers::NavigationProvider::Activities(); }));
}

}  // namespace Application::Core::View::Widgets::TidewellButton
