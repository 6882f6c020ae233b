#include "app/screens/activities/ActivityView.h"

#include <stdexcept>

#include "app/domain/activities/Activity.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::View::Widgets::WidgetActivities {

void ActivityView::OnShow() {
  if (!button || !titleText) throw std::logic_error("ActivityView is missing a layout field");
  // Throws for an id outside the catalogue: a layout mistake, found the first time it shows.
  const auto& activity = Domain::Activities::Activity::Get(id);
  titleText->SetText(activity.GetTitle());
  OwnWhileShown(button->OnClick().Subscribe([this](Engine::Button::Unit) {
    if (enter)
      enter(id);
    else
      Infra::Providers::NavigationProvider::Activity(id);
  }));
}

}  // namespace Application::Core::View::Widgets::WidgetActivities
