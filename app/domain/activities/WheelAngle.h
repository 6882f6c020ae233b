#pragma once

namespace Application::Core::Domain::Activities {

// The angle arithmetic of a wheel turned by a finger.
class WheelAngle {
 public:
  static constexpr double kDegreesPerRadian = 57.29578;

  // The pointer's angle round the wheel's centre, in degrees (-180 to 180), from the pointer's
  // offset to the centre in a space whose y axis points up.
  static double PointerDegrees(double dx, double dy);
  // Any angle brought into 0 (included) to 360 (excluded).
  static double Normalize(double degrees);
  // The turn from one pointer angle to the next, taking the short way round, so crossing the
  // -180/180 seam is a small step and not almost a whole turn back.
  static double Step(double fromDegrees, double toDegrees);
};

}  // namespace Application::Core::Domain::Activities
