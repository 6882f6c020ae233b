#include "app/domain/activities/SlotClicker.h"

#include <cmath>

#include "app/domain/activities/WheelAngle.h"

namespace Application::Core::Domain::Activities {

// Floor keeps the slots equally wide below zero: -0.01 falls in slot -1, where a plain cast would
// put it in slot 0 together with 0.01.
int SlotClicker::GearSlot(double normalizedPosition) {
  return static_cast<int>(std::floor(normalizedPosition / kGearSlotSize));
}

int SlotClicker::WheelSlot(double degrees) {
  return static_cast<int>(std::floor(WheelAngle::Normalize(degrees) / kWheelSlotDegrees));
}

void SlotClicker::Restart() {
  shownSeconds_ = 0;
  hasSlot_ = false;
}

// The slot is recorded even when no click is returned. The first sample after Restart only sets
// the starting slot.
bool SlotClicker::Sample(int slot, double deltaSeconds) {
  shownSeconds_ += deltaSeconds;
  const bool entered = hasSlot_ && slot != slot_;
  hasSlot_ = true;
  slot_ = slot;
  return entered && shownSeconds_ >= kQuietSeconds;
}

}  // namespace Application::Core::Domain::Activities
