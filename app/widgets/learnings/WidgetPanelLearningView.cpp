/*
 * On each show, asks DailyLearning::Ensure for the day's items, displays the first one's title and
 * connects the button that opens it.
 */
#include "app/widgets/learnings/WidgetPanelLearningView.h"

#include <stdexcept>

namespace Application::Core::View::Widgets::Learnings {

void WidgetPanelLearningView::OnShow() {
  if (!learnText || !moreButton || !getOwnLearnings || !addLearning) {
    throw std::logic_error("WidgetPanelLearningView is missing a layout field");
  }
  const DailyLearning::Learnings learnings = DailyLearning::Ensure(
      getOwnLearnings, addLearning,
      onlyQuotes ? std::optional(Domain::Learnings::LearningType::Quote) : std::nullopt);
  // With no items shown_ becomes null, which blanks the text and turns a press into a no-op.
  shown_ = learnings.empty() ? nullptr : learnings.front().GetLearning();
  learnText->SetText(shown_ ? shown_->GetTitle() : "");
  OwnWhileShown(moreButton->OnClick().Subscribe([this] {
    if (shown_ && open) open(shown_);
  }));
}

}  // namespace Application::Core::View::Widgets::Learnings
