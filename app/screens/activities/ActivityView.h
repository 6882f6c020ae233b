#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Widgets::WidgetActivities {

// A tile for one activity, for any screen that wants to offer it: the layout sets `id` (a
// catalogue id); when shown, the tile writes the activity's title and opens it on a press.
class ActivityView : public Engine::Component {
 public:
  Engine::Button* button = nullptr;
  Engine::Label* titleText = nullptr;
  std::string id;
  // Opens the activity; NavigationProvider::Activity unless a test sets a stand-in.
  std::function<void(std::string_view)> enter;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::WidgetActivities
