#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Welcome {

// The layout of "WelcomeScene": the wave mark, a greeting, one sentence on why we ask, the
// gender and age chip groups, and the start button at the bottom, all in the current language.
// Nodes are named after their fields ("startButton", "genderTags", "ageTagsTags"); chips after
// their tag ids ("gender_female", "age_25-34").
class WelcomeScene {
 public:
  static constexpr const char* kName = "WelcomeScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Welcome
