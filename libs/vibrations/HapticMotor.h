#pragma once

namespace Morvane::Vibrations {

// The phone's own vibrator service, reached through the host activity on Android. Run may
// throw when the service refuses; AndroidVibrator swallows that.
class HapticMotor {
 public:
  virtual ~HapticMotor() = default;
  virtual void Run(int milliseconds) = 0;
};

}  // namespace Morvane::Vibrations
