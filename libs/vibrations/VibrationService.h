#pragma once

#include "libs/vibrations/VibrationType.h"

namespace Morvane::Vibrations {

// Haptic feedback behind the user's "vibration" switch (on until turned off). On first use it
// reads the stored switch and takes the platform's vibrator; the switch is then kept in memory
// and every change is written straight to the preferences and flushed. Main thread only.
class VibrationService {
 public:
  static bool IsEnabled();
  static void SetEnable(bool enable);
  // Plays the feedback of `type` while the switch is on; a number outside the known kinds
  // does nothing.
  static void Vibrate(VibrationType type);
  static void Vibrate(int type) { Vibrate(static_cast<VibrationType>(type)); }

  // Forgets the in-memory switch and the vibrator, as a new start of the app would. For tests.
  static void Reset();
};

}  // namespace Morvane::Vibrations
