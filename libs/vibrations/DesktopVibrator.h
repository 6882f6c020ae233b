#pragma once

#include <vector>

#include "libs/vibrations/VibrationType.h"
#include "libs/vibrations/Vibrator.h"

namespace Morvane::Vibrations {

// The vibrator of a desktop, which has no motor: it only remembers what it was asked to do, so
// tests and headless scripts can check the feedback a screen gives.
class DesktopVibrator : public Vibrator {
 public:
  void VibrateSelection() override { calls_.push_back(VibrationType::VIBRATION_SELECTION); }
  void VibrateImpact() override { calls_.push_back(VibrationType::VIBRATION_IMPACT); }
  void VibrateSuccess() override { calls_.push_back(VibrationType::VIBRATION_SUCCESS); }
  void VibrateWarning() override { calls_.push_back(VibrationType::VIBRATION_WARNING); }
  void VibrateError() override { calls_.push_back(VibrationType::VIBRATION_ERROR); }

  const std::vector<VibrationType>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<VibrationType> calls_;
};

}  // namespace Morvane::Vibrations
