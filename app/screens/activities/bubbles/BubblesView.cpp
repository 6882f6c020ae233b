#include "app/screens/activities/bubbles/BubblesView.h"

#include <algorithm>

namespace Application::Core::View::Screens::Activities::Bubbles {

bool BubblesView::AllPopped() const {
  return std::all_of(bubbles.begin(), bubbles.end(),
                     [](const BubbleView* b) { return b->pressed; });
}

void BubblesView::OnShow() {
  reloading_ = false;
  for (BubbleView* bubble : bubbles) {
    OwnWhileShown(bubble->OnPressed().Subscribe([this] {
      // Pops faster than frames may all land before the new sheet opens: ask once.
      if (reloading_ || !AllPopped()) return;
      reloading_ = true;
      if (reload) reload();
    }));
  }
}

}  // namespace Application::Core::View::Screens::Activities::Bubbles
