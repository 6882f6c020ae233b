#pragma once

namespace Application::Core::Domain::Activities {

// Lets the first of a burst through and holds back the rest of its window: a key struck again
// and again, or slid over back and forth, still beats at a calm pace while every note sounds.
class BeatThrottle {
 public:
  explicit BeatThrottle(double windowSeconds) : window_(windowSeconds) {}

  // Whether a signal at `nowSeconds` (monotonic) passes: true when no signal passed during the
  // window before it.
  bool Pass(double nowSeconds);

 private:
  double window_;
  bool passedOnce_ = false;
  double lastPassed_ = 0;
};

}  // namespace Application::Core::Domain::Activities
