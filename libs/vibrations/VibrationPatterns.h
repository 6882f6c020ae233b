#pragma once

#include <vector>

#include "libs/vibrations/VibrationType.h"

namespace Morvane::Vibrations {

// One pulse of the motor: how long to wait after the previous pulse was requested, then how
// many milliseconds to run.
struct VibrationPulse {
  double waitSeconds;
  int milliseconds;
};

// The pulses an Android phone plays for each kind of feedback: short and light, so that a tap
// is felt without startling.
class VibrationPatterns {
 public:
  static const std::vector<VibrationPulse>& For(VibrationType type);
};

}  // namespace Morvane::Vibrations
