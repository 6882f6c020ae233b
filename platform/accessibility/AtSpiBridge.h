#pragma once

#include <functional>
#include <string>

#include "platform/accessibility/ScreenReading.h"

namespace Engine {
class Stage;
}

namespace Platform::Accessibility {

// The app as the desktop's screen reader sees it, through AT-SPI: the ATK objects of AtkTree,
// handed to the accessibility bus by ATK's bridge (at-spi2-atk), and kept up to date with the
// stage: at once when the keyboard focus moves, and at each Refresh() for everything else.
//
// Nothing of it exists until Start(), so a person without a screen reader pays nothing: no
// bridge, no accessibility bus, no thread, and the frame loop's sleep is untouched.
class AtSpiBridge {
 public:
  // What starts it: "on" in this variable starts it whatever the desktop says (tests, or a
  // desktop that does not say), "off" never.
  static constexpr const char* kForceVariable = "TIDEWELL_ACCESSIBILITY";

  // Whether the bridge should start: the variable above, else whether the desktop turned
  // accessibility on (its accessibility bus says IsEnabled or ScreenReaderEnabled). Asks the
  // session bus once and starts nothing; no accessibility bus running means no.
  static bool Wanted();
  // Hands the app to the accessibility bus and begins following `stage`. False (and nothing
  // left running) when the bridge would not start. Once per process.
  static bool Start(Engine::Stage& stage, ScreenReading::Describer describer,
                    const std::string& applicationName);
  static bool IsRunning();
  // Reads the screen again and announces what changed.
  static void Refresh();
};

}  // namespace Platform::Accessibility
