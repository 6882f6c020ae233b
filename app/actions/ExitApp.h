#pragma once

#include <functional>

namespace Application::Core::Actions {

// What a back press on a root screen does. Where the platform keeps apps running in the
// background (Android) it asks whether to leave and, when the person accepts, moves the app to
// the background with its history and state intact; nothing is closed. Everywhere else it does
// nothing: on the desktop closing the window is how one leaves.
class ExitApp {
 public:
  using MoveToBackground = std::function<void()>;

  // `asks`: whether this platform asks at all; `moveToBackground` runs on acceptance.
  ExitApp(bool asks, MoveToBackground moveToBackground);

  void Execute();

 private:
  bool asks_;
  MoveToBackground moveToBackground_;
};

}  // namespace Application::Core::Actions
