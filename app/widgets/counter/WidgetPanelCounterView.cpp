/*
 * Turns taps on "more" into calls of openCounter for as long as the card is shown.
 */
#include "app/widgets/counter/WidgetPanelCounterView.h"

#include <stdexcept>

namespace Application::Core::View::Widgets::Counter {

void WidgetPanelCounterView::OnShow() {
  // OnMore dereferences moreButton, so it is checked first.
  if (!moreButton) throw std::logic_error("WidgetPanelCounterView has no moreButton");
  OwnWhileShown(OnMore().Subscribe([this] { OpenCounter(); }));
}

void WidgetPanelCounterView::OpenCounter() {
  if (openCounter) openCounter();
}

}  // namespace Application::Core::View::Widgets::Counter
