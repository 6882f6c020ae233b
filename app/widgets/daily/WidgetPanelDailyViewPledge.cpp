/*
 * Sets the row's look from hasPledged each time the to-do is shown and listens for taps only while
 * it is.
 */
#include "app/widgets/daily/WidgetPanelDailyViewPledge.h"

#include <stdexcept>

namespace Application::Core::View::Widgets::Daily {

void WidgetPanelDailyViewPledge::OnShow() {
  if (!button) throw std::logic_error("WidgetPanelDailyViewPledge has no button");
  button->SetCompleted(IsCompleted());
  OnPledge();
}

void WidgetPanelDailyViewPledge::OnPledge() {
  OwnWhileShown(button->OnClick().Subscribe([this] {
    // Without hasPledged this counts as not pledged, so the tap goes through.
    if (!IsCompleted()) GoToPledge();
  }));
}

void WidgetPanelDailyViewPledge::GoToPledge() {
  if (openPledge) openPledge();
}

}  // namespace Application::Core::View::Widgets::Daily
