/*
 * Passes vibration requests to the platform's vibrator when the stored setting allows it. The
 * setting and the vibrator share one process-wide state, which Get() loads on first use and later
 * calls reuse.
 */
#include "libs/vibrations/VibrationService.h"

#include <memory>

#include "libs/storage/StorageService.h"
#include "libs/vibrations/VibratorFactory.h"

namespace Morvane::Vibrations {
namespace {

constexpr const char* kVibrationKey = "vibration";

struct State {
  bool enabled = true;
  std::shared_ptr<Vibrator> vibrator;
};

// Null means not loaded yet, which is how Reset can bring back the first-use condition.
std::unique_ptr<State>& Instance() {
  static std::unique_ptr<State> state;
  return state;
}

State& Get() {
  auto& state = Instance();
  if (!state) {
    // Same encoding as every stored bool: only the integer 1 is on.
    const bool enabled = Storage::StorageService::Store().GetInt(kVibrationKey, 1) == 1;
    state = std::make_unique<State>(State{enabled, VibratorFactory::GetVibration()});
  }
  return *state;
}

}  // namespace

bool VibrationService::IsEnabled() { return Get().enabled; }

void VibrationService::SetEnable(bool enable) {
  // Updates the cached value as well as the store, since Vibrate reads only the cache once it is
  // loaded.
  Get().enabled = enable;
  auto& store = Storage::StorageService::Store();
  store.SetInt(kVibrationKey, enable ? 1 : 0);
  store.Flush();
}

void VibrationService::Vibrate(VibrationType type) {
  State& state = Get();
  if (!state.enabled || !state.vibrator) return;
  switch (type) {
    case VibrationType::VIBRATION_SELECTION: state.vibrator->VibrateSelection(); break;
    case VibrationType::VIBRATION_IMPACT: state.vibrator->VibrateImpact(); break;
    case VibrationType::VIBRATION_SUCCESS: state.vibrator->VibrateSuccess(); break;
    case VibrationType::VIBRATION_WARNING: state.vibrator->VibrateWarning(); break;
    case VibrationType::VIBRATION_ERROR: state.vibrator->VibrateError(); break;
  }
}

// Drops the cached state but not the stored setting, so the next call reads the setting again and
// asks the factory for a vibrator.
void VibrationService::Reset() { Instance().reset(); }

}  // namespace Morvane::Vibrations
