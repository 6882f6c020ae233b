#pragma once

#include <string>

namespace Engine {
class Stage;
}

namespace Application::Core::Infra {

// Lets the desktop's screen reader read the open window (AT-SPI). Once the first screen after
// the splash is on show, and only when the desktop has accessibility on (or
// TIDEWELL_ACCESSIBILITY=on forces it), the bridge starts with the names controls and pictures
// are spoken by and the titles of the screens; from then on the screen is read again with each
// half-second poll of the session bus, and at once when the keyboard focus moves. For a person
// without a screen reader it costs one question to the session bus after the splash.
class ScreenReaderLink {
 public:
  // For window runs; headless runs and tests never reach the desktop.
  static void Install();
  // The phrase key of a scene's title ("HomeScene" is "dock_home"); empty when the scene has
  // none of its own.
  static std::string TitleKeyOf(const std::string& scene);
  // What the screen on show is called: its title phrase, else the text of its "title" label,
  // else the app's name.
  static std::string TitleOf(Engine::Stage& stage);
};

}  // namespace Application::Core::Infra
