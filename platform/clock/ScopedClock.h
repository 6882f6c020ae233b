#pragma once

#include <memory>
#include <utility>

#include "core/time/Clock.h"

namespace Platform {

// Installs a clock for the life of a scope and puts the previous one back afterwards, so one
// test's virtual time never leaks into the next.
//
//   Platform::ScopedClock<Platform::VirtualClock> clock(0, "Europe/Madrid");
//   clock->AdvanceSeconds(60);
template <typename ClockType>
class ScopedClock {
 public:
  template <typename... Args>
  explicit ScopedClock(Args&&... args)
      : clock_(std::make_shared<ClockType>(std::forward<Args>(args)...)),
        previous_(Clock::Use(clock_)) {}
  ~ScopedClock() { Clock::Use(std::move(previous_)); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

  ClockType& operator*() const { return *clock_; }
  ClockType* operator->() const { return clock_.get(); }

 private:
  std::shared_ptr<ClockType> clock_;
  std::shared_ptr<Clock> previous_;
};

}  // namespace Platform
