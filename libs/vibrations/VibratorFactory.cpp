#include "libs/vibrations/VibratorFactory.h"

#include "libs/vibrations/DesktopVibrator.h"

namespace Morvane::Vibrations {
namespace {

std::shared_ptr<Vibrator>& Installed() {
  static std::shared_ptr<Vibrator> vibrator;
  return vibrator;
}

}  // namespace

// FIXME: no phone build exists yet, so no HapticMotor reaches the Android vibrator service; a
// phone build installs AndroidVibrator over one with Use().
std::shared_ptr<Vibrator> VibratorFactory::GetVibration() {
  if (auto& vibrator = Installed()) return vibrator;
  return std::make_shared<DesktopVibrator>();
}

void VibratorFactory::Use(std::shared_ptr<Vibrator> vibrator) { Installed() = std::move(vibrator); }

}  // namespace Morvane::Vibrations
