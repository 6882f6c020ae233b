#include "libs/vibrations/AndroidVibrator.h"

#include "core/reactivex/MainThread.h"

namespace Morvane::Vibrations {
namespace {

void Pulse(const std::shared_ptr<HapticMotor>& motor, int milliseconds) {
  try {
    motor->Run(milliseconds);
  } catch (...) {
    // A refused vibration is not worth disturbing the user over.
  }
}

// Runs pulse `index` and schedules the next one after its wait.
void PlayFrom(std::shared_ptr<HapticMotor> motor, const std::vector<VibrationPulse>& pulses,
              size_t index) {
  Pulse(motor, pulses[index].milliseconds);
  if (index + 1 >= pulses.size()) return;
  Reactivex::MainThread::Schedule(pulses[index + 1].waitSeconds,
                                  [motor, &pulses, index] { PlayFrom(motor, pulses, index + 1); });
}

}  // namespace

AndroidVibrator::AndroidVibrator(MotorSource obtainMotor) : obtainMotor_(std::move(obtainMotor)) {}

std::shared_ptr<HapticMotor> AndroidVibrator::Motor() {
  if (!obtained_) {
    obtained_ = true;
    try {
      if (obtainMotor_) motor_ = obtainMotor_();
    } catch (...) {
      motor_.reset();
    }
  }
  return motor_;
}

void AndroidVibrator::Play(VibrationType type) {
  const auto motor = Motor();
  const auto& pulses = VibrationPatterns::For(type);
  if (!motor || pulses.empty()) return;
  PlayFrom(motor, pulses, 0);
}

}  // namespace Morvane::Vibrations
