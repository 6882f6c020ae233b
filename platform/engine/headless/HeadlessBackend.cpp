#include "platform/engine/headless/HeadlessBackend.h"

namespace Engine {

void HeadlessBackend::WaitUntil(double seconds) {
  if (seconds <= now_) return;
  if (wallClock_) wallClock_->AdvanceSeconds(seconds - now_);
  now_ = seconds;
}

}  // namespace Engine
