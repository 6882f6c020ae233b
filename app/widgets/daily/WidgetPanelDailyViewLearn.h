#pragma once

#include <functional>

#include "app/widgets/daily/WidgetPanelDailyViewButton.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Daily {

// Today's learning to-do: done once a learning has been received today. A tap opens the
// learnings.
class WidgetPanelDailyViewLearn : public Engine::Component {
 public:
  WidgetPanelDailyViewButton* button = nullptr;

  // Collaborators, set by the layout (tests set stand-ins). Without hasLearn the to-do shows
  // as still to do.
  std::function<bool()> hasLearn;
  std::function<void()> openLearnings;

  void OnLearn();
  bool IsCompleted() const { return hasLearn && hasLearn(); }
  void GoToLearnings();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Daily
