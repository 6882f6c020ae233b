#pragma once

namespace Morvane::Vibrations {

// The kinds of haptic feedback, by the numbers callers pass.
enum class VibrationType {
  VIBRATION_SELECTION = 0,
  VIBRATION_IMPACT = 1,
  VIBRATION_SUCCESS = 2,
  VIBRATION_WARNING = 3,
  VIBRATION_ERROR = 4,
};

}  // namespace Morvane::Vibrations
