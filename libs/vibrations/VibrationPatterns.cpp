/*
 * Maps each vibration type to a fixed list of motor pulses.
 */
#include "libs/vibrations/VibrationPatterns.h"

namespace Morvane::Vibrations {

const std::vector<VibrationPulse>& VibrationPatterns::For(VibrationType type) {
  // Static, because AndroidVibrator's timers hold a reference to the list between pulses.
  static const std::vector<VibrationPulse> selection{{0, 2}};
  static const std::vector<VibrationPulse> impact{{0, 15}};
  static const std::vector<VibrationPulse> success{{0, 10}, {0.15, 22}};
  static const std::vector<VibrationPulse> warning{{0, 8}, {0.2, 20}};
  // Waits add up: these pulses are requested at about 0, 0.1 and 0.2 seconds.
  static const std::vector<VibrationPulse> error{{0, 5}, {0.1, 12}, {0.1, 20}};
  static const std::vector<VibrationPulse> none;
  switch (type) {
    case VibrationType::VIBRATION_SELECTION: return selection;
    case VibrationType::VIBRATION_IMPACT: return impact;
    case VibrationType::VIBRATION_SUCCESS: return success;
    case VibrationType::VIBRATION_WARNING: return warning;
    case VibrationType::VIBRATION_ERROR: return error;
  }
  // Reached for a value outside the enum; AndroidVibrator plays nothing for an empty list.
  return none;
}

}  // namespace Morvane::Vibrations
