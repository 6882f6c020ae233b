#pragma once

#include <ostream>

namespace Morvane::Reactivex {

// The value of a stream that only says "it happened": clicks, ticks, a finished step.
//
//   Observable<Unit> clicks = button.OnClick();
//   subject.OnNext(Unit{});
struct Unit {
  friend constexpr bool operator==(Unit, Unit) { return true; }
  friend std::ostream& operator<<(std::ostream& out, Unit) { return out << "()"; }
};

}  // namespace Morvane::Reactivex
