/*
 * Runs AndroidVibrator against a fake motor in stepped frame time and checks the timing and length
 * of its pulses, and that motor failures stay inside it. The vibrator gets its motor through a
 * callback, so a test hands it the shared RecordingMotor and reads the pulses back from there. The
 * later pulses of a pattern come while MainThread is stepped, so a test steps before it reads
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/reactivex/MainThread.h"
#include "libs/vibrations/AndroidVibrator.h"

namespace {

using Morvane::Reactivex::MainThread;
using Morvane::Vibrations::AndroidVibrator;
using Morvane::Vibrations::HapticMotor;

struct Pulse {
  double at;
  int milliseconds;
};

// A motor that notes when each pulse was asked for, in frame time.
class RecordingMotor : public HapticMotor {
 public:
  void Run(int milliseconds) override {
    // Thrown before the push, so a refused pulse leaves no record.
    if (failing) throw std::runtime_error("vibrator refused");
    pulses.push_back({MainThread::FrameTime(), milliseconds});
  }
  std::vector<Pulse> pulses;
  bool failing = false;
};

class AndroidVibratorTest : public ::testing::Test {
 protected:
  AndroidVibratorTest() { MainThread::Reset(); }
  ~AndroidVibratorTest() override { MainThread::Reset(); }

  std::shared_ptr<RecordingMotor> motor_ = std::make_shared<RecordingMotor>();
};

TEST_F(AndroidVibratorTest, PlaysEachPatternWithItsWaits) {
  struct Case {
    const char* name;
    void (AndroidVibrator::*operation)();
    std::vector<Pulse> expected;
  };
  const Case cases[] = {
      {"selection", &AndroidVibrator::VibrateSelection, {{0, 2}}},
      {"impact", &AndroidVibrator::VibrateImpact, {{0, 15}}},
      {"success", &AndroidVibrator::VibrateSuccess, {{0, 10}, {0.15, 22}}},
      {"warning", &AndroidVibrator::VibrateWarning, {{0, 8}, {0.2, 20}}},
      {"error", &AndroidVibrator::VibrateError, {{0, 5}, {0.1, 12}, {0.2, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts frame time back to zero; otherwise the second case's first pulse would be noted near 1
    // instead of 0.
    MainThread::Reset();
    motor_->pulses.clear();
    AndroidVibrator vibrator([this] { return motor_; });
    (vibrator.*c.operation)();
    MainThread::StepSeconds(1, 0.01);
    ASSERT_EQ(motor_->pulses.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // A pulse may land one 0.01 step late, such as 0.16 for 0.15; the extra 0.001 absorbs
      // rounding.
      EXPECT_NEAR(motor_->pulses[i].at, c.expected[i].at, 0.011);
      EXPECT_EQ(motor_->pulses[i].milliseconds, c.expected[i].milliseconds);
    }
  }
}

TEST_F(AndroidVibratorTest, TheMotorIsObtainedOnceAndFailuresAreSwallowed) {
  int obtained = 0;
  AndroidVibrator vibrator([&] {
    ++obtained;
    return motor_;
  });
  EXPECT_EQ(obtained, 0) << "obtained on first use, not at creation";
  vibrator.VibrateImpact();
  vibrator.VibrateImpact();
  EXPECT_EQ(obtained, 1);

  motor_->failing = true;
  EXPECT_NO_THROW(vibrator.VibrateError());
  // The pulses due at 0.1 and 0.2 run from the stepping, outside the call above, so their failures
  // need a check here.
  EXPECT_NO_THROW(MainThread::StepSeconds(1));

  AndroidVibrator noService(
      []() -> std::shared_ptr<HapticMotor> { throw std::runtime_error("no service"); });
  EXPECT_NO_THROW(noService.VibrateSuccess());
  EXPECT_NO_THROW(noService.VibrateSuccess());
}

}  // namespace
