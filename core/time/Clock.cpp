/*
 * Holds the process-wide clock in one slot and falls back to system time in UTC, created when
 * Current() first finds the slot empty.
 */
#include "core/time/Clock.h"

#include <chrono>

namespace Platform {

namespace {

// What the process reads before the app installs the device's clock: the system time, in UTC.
class UtcClock final : public Clock {
 public:
  int64_t NowUnixTicks() const override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<
               std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(now)
        .count();
  }
  std::string TimeZone() const override { return "UTC"; }
  int64_t OffsetAt(int64_t) const override { return 0; }
  int64_t ToUtc(int64_t wallSeconds) const override { return wallSeconds; }
};

std::shared_ptr<Clock>& CurrentSlot() {
  static std::shared_ptr<Clock> current;
  return current;
}

}  // namespace

Clock& Clock::Current() {
  auto& current = CurrentSlot();
  if (!current) current = std::make_shared<UtcClock>();
  return *current;
}

// A reference from Current() lives only as long as its clock is owned, so dropping the returned
// pointer can leave earlier references dangling.
std::shared_ptr<Clock> Clock::Use(std::shared_ptr<Clock> clock) {
  auto previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(clock);
  return previous;
}

}  // namespace Platform
