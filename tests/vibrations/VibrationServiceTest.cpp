/*
 * Checks which type numbers VibrationService passes on to the vibrator and how its on/off switch
 * survives in storage. The service and the factory are static, so the fixture installs a recording
 * vibrator and resets the service around every test. Restart imitates a new launch by dropping the
 * service's memory and the recorded calls while the store stays as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "libs/vibrations/DesktopVibrator.h"
#include "libs/vibrations/VibrationService.h"
#include "libs/vibrations/VibratorFactory.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace {

using Morvane::Vibrations::DesktopVibrator;
using Morvane::Vibrations::VibrationService;
using Morvane::Vibrations::VibrationType;
using Morvane::Vibrations::VibratorFactory;

// Each test is a new launch with an empty store and a recording vibrator.
class VibrationServiceTest : public ::testing::Test {
 protected:
  VibrationServiceTest() {
    VibratorFactory::Use(vibrator_);
    VibrationService::Reset();
  }
  // Runs before the members are destroyed, so the service is reset and the factory lets go of the
  // vibrator while the storage is still in place.
  ~VibrationServiceTest() override {
    VibrationService::Reset();
    VibratorFactory::Use(nullptr);
  }
  void Restart() {
    VibrationService::Reset();
    vibrator_->Clear();
  }

  TestSupport::ScopedMemoryStorage storage_;
  std::shared_ptr<DesktopVibrator> vibrator_ = std::make_shared<DesktopVibrator>();
};

TEST_F(VibrationServiceTest, EachKnownTypeReachesItsVibratorOperationAndOthersDoNothing) {
  EXPECT_TRUE(VibrationService::IsEnabled());
  // Eight numbers go in and five calls are expected, so three must be dropped without a call or an
  // exception.
  for (int type : {0, 1, 2, 3, 4, 5, -1, 99}) VibrationService::Vibrate(type);
  EXPECT_EQ(vibrator_->Calls(),
            (std::vector<VibrationType>{
                VibrationType::VIBRATION_SELECTION, VibrationType::VIBRATION_IMPACT,
                VibrationType::VIBRATION_SUCCESS, VibrationType::VIBRATION_WARNING,
                VibrationType::VIBRATION_ERROR}));
}

TEST_F(VibrationServiceTest, SwitchedOffStaysOffAfterARestart) {
  // Counted beforehand, so the check below measures the one flush made by SetEnable, whatever the
  // setup did.
  const int flushes = storage_->FlushCount();
  VibrationService::SetEnable(false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(storage_->GetInt("vibration", -1), 0);
  EXPECT_EQ(storage_->FlushCount(), flushes + 1);
  VibrationService::Vibrate(VibrationType::VIBRATION_IMPACT);
  EXPECT_TRUE(vibrator_->Calls().empty());

  Restart();
  EXPECT_FALSE(VibrationService::IsEnabled());
  VibrationService::Vibrate(VibrationType::VIBRATION_IMPACT);
  EXPECT_TRUE(vibrator_->Calls().empty());

  VibrationService::SetEnable(true);
  VibrationService::Vibrate(VibrationType::VIBRATION_IMPACT);
  EXPECT_EQ(vibrator_->Calls().size(), 1u);
}

TEST_F(VibrationServiceTest, TheStoredSwitchIsReadOnceAtFirstUseWithTheBoolEncoding) {
  storage_->SetInt("vibration", 2);  // only 1 reads as on
  EXPECT_FALSE(VibrationService::IsEnabled());
  storage_->SetInt("vibration", 1);  // later outside writes do not reach the running service
  // Still off although the store now holds 1, because the first IsEnabled call fixed the value
  // until the restart.
  EXPECT_FALSE(VibrationService::IsEnabled());
  Restart();
  EXPECT_TRUE(VibrationService::IsEnabled());
}

}  // namespace
