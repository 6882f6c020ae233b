/*
 * Sets the row's look from hasLearn each time the to-do is shown, and opens the learnings on a tap
 * whether or not today's is done.
 */
#include "app/widgets/daily/WidgetPanelDailyViewLearn.h"

#include <stdexcept>

namespace Application::Core::View::Widgets::Daily {

void WidgetPanelDailyViewLearn::OnShow() {
  if (!button) throw std::logic_error("WidgetPanelDailyViewLearn has no button");
  button->SetCompleted(IsCompleted());
  OnLearn();
}

void WidgetPanelDailyViewLearn::OnLearn() {
  OwnWhileShown(button->OnClick().Subscribe([this] { GoToLearnings(); }));
}

void WidgetPanelDailyViewLearn::GoToLearnings() {
  if (openLearnings) openLearnings();
}

}  // namespace Application::Core::View::Widgets::Daily
