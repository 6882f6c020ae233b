/*
 * Keeps the process-wide clock in one slot, filled with a SystemClock on first read.
 */
#include "platform/clock/Clock.h"

#include "platform/clock/SystemClock.h"

namespace Platform {

namespace {

std::shared_ptr<Clock>& CurrentSlot() {
  static std::shared_ptr<Clock> current;
  return current;
}

}  // namespace

Clock& Clock::Current() {
  auto& current = CurrentSlot();
  if (!current) current = std::make_shared<SystemClock>();
  return *current;
}

std::shared_ptr<Clock> Clock::Use(std::shared_ptr<Clock> clock) {
  // The old clock is moved out first; storing null makes the next Current build a fresh
  // SystemClock.
  auto previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(clock);
  return previous;
}

}  // namespace Platform
