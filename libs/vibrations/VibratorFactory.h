#pragma once

#include <memory>

#include "libs/vibrations/Vibrator.h"

namespace Morvane::Vibrations {

// Hands out the vibrator of the platform the app runs on. The desktop has no motor and gets a
// DesktopVibrator; a phone build installs its own (an AndroidVibrator on its motor) with Use()
// at start-up, and tests install theirs the same way.
class VibratorFactory {
 public:
  static std::shared_ptr<Vibrator> GetVibration();
  // Makes GetVibration() return `vibrator` from now on; nullptr goes back to the default.
  static void Use(std::shared_ptr<Vibrator> vibrator);
};

}  // namespace Morvane::Vibrations
