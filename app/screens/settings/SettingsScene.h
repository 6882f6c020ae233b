#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Settings {

// The layout of "SettingsScene": the title with the way home, four cards of rows (sound and
// touch, support, general, privacy and data), each row an icon, its label and a chevron or a
// switch, the version under them, and the dock.
class SettingsScene {
 public:
  static constexpr const char* kName = "SettingsScene";
  static constexpr float kRowHeight = 128;

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Settings
