#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Passcode {

// The layout of "PasscodeScene": the lock mark, the title, four bullets ("bullet_0" ...
// "bullet_3"), the keypad ("digit_0" ... "digit_9", "digit_delete") and the recovery button.
class PasscodeScene {
 public:
  static constexpr const char* kName = "PasscodeScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Passcode
