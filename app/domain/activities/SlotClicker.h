#pragma once

namespace Application::Core::Domain::Activities {

// Turns a position sampled every frame into clicks: one each time the position enters a new
// slot, as a ratchet would. A gear's slot is a thirty-third of its scroll travel, a wheel's a
// tenth of a turn.
//
// For the first half second after the toy is shown nothing clicks (the layout settling is not
// a touch); the slot is still followed meanwhile, so the first click after it comes from a real
// crossing and a whole turn of the wheel clicks ten times, whichever way it turns.
class SlotClicker {
 public:
  static constexpr double kQuietSeconds = 0.5;
  static constexpr double kGearSlotSize = 0.03;
  static constexpr double kWheelSlotDegrees = 36;

  // The gear's slot of a vertical normalised scroll position (1 at the top; beyond 0..1 while
  // overscrolled).
  static int GearSlot(double normalizedPosition);
  // The wheel's slot of a rotation in degrees, any number of turns either way.
  static int WheelSlot(double degrees);

  // The toy was shown: the quiet half second starts again.
  void Restart();
  // One frame's sample, `deltaSeconds` after the previous one; returns whether it clicks.
  bool Sample(int slot, double deltaSeconds);

 private:
  double shownSeconds_ = 0;
  bool hasSlot_ = false;
  int slot_ = 0;
};

}  // namespace Application::Core::Domain::Activities
