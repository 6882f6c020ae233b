#pragma once

#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Dock {

class WidgetDockButtonView;

// The bar at the bottom of the five main screens that switches between them. Each entry opens
// its screen as a new root, clearing the history; the entry of the screen already shown opens
// it again.
class WidgetDockView : public Engine::Component {
 public:
  // Layout-set fields.
  WidgetDockButtonView* homeButton = nullptr;
  WidgetDockButtonView* analyticsButton = nullptr;
  WidgetDockButtonView* activitiesButton = nullptr;
  WidgetDockButtonView* journalButton = nullptr;
  WidgetDockButtonView* moreButton = nullptr;

 protected:
  void OnShow() override;

 private:
  void Follow(WidgetDockButtonView* entry, void (*open)());
};

}  // namespace Application::Core::View::Widgets::Dock
