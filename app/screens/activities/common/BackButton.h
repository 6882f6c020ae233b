#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities {

// The back arrow of an activity screen. Activities are opened with the skip navigation type, so
// one press returns to the screen the first activity of a chain was opened from (normally the
// activities list), however many "try another" presses came in between.
class BackButton : public Engine::Component {
 public:
  // Layout field: the arrow's button; the one on the same node when not set.
  Engine::Button* button = nullptr;
  // What a press does; NavigationProvider::Back() unless a test sets a stand-in.
  std::function<void()> back;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Activities
