/*
 * Steps an image through its sprites on a timer that lasts for one showing.
 */
#include "libs/utils/ui/SpriteAnimator.h"

#include "core/reactivex/MainThread.h"

namespace Morvane::Utils::UI {

void SpriteAnimator::OnShow() {
  cycle_ = CycleList<std::string>(sprites);
  if (!image || cycle_.Count() == 0) return;
  // The scheduler takes seconds: 50 becomes 0.05.
  double seconds = delay / 1000.0;
  OwnWhileShown(Reactivex::MainThread::SchedulePeriodic(
      seconds, seconds, [this] { image->SetSource(cycle_.Next()); }));
}

}  // namespace Morvane::Utils::UI
