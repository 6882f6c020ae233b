#pragma once

namespace Application::Core::View::Screens::Activities {

// Stand-ins for the activity screens that are not built yet: the activity's title in the shared
// activity frame, so "try another" and back already work from them. Registers only the scenes
// that nothing registered before it, so a real screen replaces its stand-in by registering
// first.
class ActivityPlaceholders {
 public:
  static void RegisterMissing();
};

}  // namespace Application::Core::View::Screens::Activities
