#pragma once

#include <memory>
#include <string>

#include "core/time/Clock.h"
#include "core/time/DateTime.h"
#include "platform/clock/VirtualClock.h"

namespace TestSupport {

// A virtual wall clock installed for one test and handed to the headless engine, which moves it
// with frame time, so times shown on screen move as frames are stepped.
class ScreenTestClock {
 public:
  ScreenTestClock()
      : clock_(std::make_shared<Platform::VirtualClock>()),
        previous_(Platform::Clock::Use(clock_)) {
    clock_->SetTimeZone("Europe/Madrid");
  }
  ~ScreenTestClock() { Platform::Clock::Use(previous_); }
  ScreenTestClock(const ScreenTestClock&) = delete;
  ScreenTestClock& operator=(const ScreenTestClock&) = delete;

  static Morvane::Utils::DateTime Local(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0) {
    return Morvane::Utils::DateTime(year, month, day, hour, minute, second, 0,
                                    Morvane::Utils::DateTimeKind::Local);
  }
  void SetNow(const Morvane::Utils::DateTime& local) {
    clock_->SetNow(Morvane::Utils::ToUnixTicks(local));
  }
  const std::shared_ptr<Platform::VirtualClock>& Get() const { return clock_; }

 private:
  std::shared_ptr<Platform::VirtualClock> clock_;
  std::shared_ptr<Platform::Clock> previous_;
};

}  // namespace TestSupport
