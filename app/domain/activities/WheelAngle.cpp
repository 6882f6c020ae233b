/*
 * Converts pointer offsets to degrees and keeps angles and turns in range with fmod, however many
 * whole turns the input holds.
 */
#include "app/domain/activities/WheelAngle.h"

#include <cmath>

namespace Application::Core::Domain::Activities {

double WheelAngle::PointerDegrees(double dx, double dy) {
  return std::atan2(dy, dx) * kDegreesPerRadian;
}

double WheelAngle::Normalize(double degrees) {
  double normalized = std::fmod(degrees, 360.0);
  if (normalized < 0) normalized += 360.0;
  // fmod of a tiny negative number plus 360 rounds to 360 itself.
  return normalized >= 360.0 ? 0.0 : normalized;
}

double WheelAngle::Step(double fromDegrees, double toDegrees) {
  double step = std::fmod(toDegrees - fromDegrees, 360.0);
  // From 170 to -170 the difference is -340, and adding 360 below gives a 20 degree step.
  if (step > 180) step -= 360;
  if (step < -180) step += 360;
  return step;
}

}  // namespace Application::Core::Domain::Activities
