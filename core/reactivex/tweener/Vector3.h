#pragma once

#include <ostream>

namespace Morvane::Reactivex::Tweener {

// A 3-vector of floats: positions and scales that tweens move.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }
  friend bool operator==(const Vector3&, const Vector3&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  }
};

// A rotation as four floats. Easings treat it as four independent numbers and do not normalise
// the result, which is fine for the short arcs screens animate.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace Morvane::Reactivex::Tweener
