/*
 * Optionally holds a frame back for pending background work, then jumps virtual time to the
 * requested moment.
 */
#include "platform/engine/headless/HeadlessBackend.h"

#include <chrono>
#include <thread>

#include "core/reactivex/BackgroundWork.h"

namespace Engine {

void HeadlessBackend::WaitUntil(double seconds) {
  if (waitsForBackgroundWork_) {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kLongestBackgroundWait);
    while (Morvane::Reactivex::BackgroundWork::Pending() > 0 &&
           std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (seconds <= now_) return;
  // The wall clock gets the difference, so it may start at any date: going from 2.0 to 2.5 adds
  // half a second.
  if (wallClock_) wallClock_->AdvanceSeconds(seconds - now_);
  now_ = seconds;
}

}  // namespace Engine
