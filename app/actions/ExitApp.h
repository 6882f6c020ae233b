#pragma once

namespace Application::Core::Actions {

// What a back press on a root screen does: on Android it asks whether to leave and, when the
// person accepts, moves the app to the background with its history and state intact. On every
// other platform it does nothing; on the desktop closing the window is how one leaves.
class ExitApp {
 public:
  void Execute();
};

}  // namespace Application::Core::Actions
