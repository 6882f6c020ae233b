#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Passcode {

// The layout of "PasscodeSettingsScene": the back arrow, the title, a card with the lock and
// biometrics switches, and the body with the recovery address and the passcode fields.
class PasscodeSettingsScene {
 public:
  static constexpr const char* kName = "PasscodeSettingsScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Passcode
