#pragma once

#include <functional>

#include "app/widgets/daily/WidgetPanelDailyViewButton.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Daily {

// Today's pledge to-do: done once today is pledged. A tap opens the pledge screen, but only
// while today's pledge has not been taken, asked again at the moment of the tap.
class WidgetPanelDailyViewPledge : public Engine::Component {
 public:
  WidgetPanelDailyViewButton* button = nullptr;

  // Collaborators, set by the layout from the app's actions (tests set stand-ins).
  std::function<bool()> hasPledged;
  std::function<void()> openPledge;

  void OnPledge();
  bool IsCompleted() const { return hasPledged && hasPledged(); }
  void GoToPledge();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Daily
