#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "libs/vibrations/HapticMotor.h"
#include "libs/vibrations/VibrationPatterns.h"
#include "libs/vibrations/Vibrator.h"

namespace Morvane::Vibrations {

// Plays the patterns of VibrationPatterns on the phone's motor: the first pulse at once, each
// later one on a frame timer after the previous request.
//
// The motor is obtained once, on the first vibration. If obtaining it fails, or any pulse
// fails, the failure is swallowed: nothing vibrates, nothing else is affected.
class AndroidVibrator : public Vibrator {
 public:
  using MotorSource = std::function<std::shared_ptr<HapticMotor>()>;
  explicit AndroidVibrator(MotorSource obtainMotor);

  void VibrateSelection() override { Play(VibrationType::VIBRATION_SELECTION); }
  void VibrateImpact() override { Play(VibrationType::VIBRATION_IMPACT); }
  void VibrateSuccess() override { Play(VibrationType::VIBRATION_SUCCESS); }
  void VibrateWarning() override { Play(VibrationType::VIBRATION_WARNING); }
  void VibrateError() override { Play(VibrationType::VIBRATION_ERROR); }

 private:
  void Play(VibrationType type);
  std::shared_ptr<HapticMotor> Motor();

  MotorSource obtainMotor_;
  bool obtained_ = false;
  std::shared_ptr<HapticMotor> motor_;
};

}  // namespace Morvane::Vibrations
