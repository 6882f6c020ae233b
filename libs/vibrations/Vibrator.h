#pragma once

namespace Morvane::Vibrations {

// A device's haptic motor as the app uses it: one short pattern per kind of feedback.
// Implementations never fail loudly; a motor that cannot run simply stays still.
class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void VibrateSelection() = 0;
  virtual void VibrateImpact() = 0;
  virtual void VibrateSuccess() = 0;
  virtual void VibrateWarning() = 0;
  virtual void VibrateError() = 0;
};

}  // namespace Morvane::Vibrations
