#pragma once

#include <functional>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Counter {

// The home card of the harm-free counter: the ticking counter and a "more" button that opens
// the counter screen, where the start can be changed.
class WidgetPanelCounterView : public Engine::Component {
 public:
  Engine::Button* moreButton = nullptr;

  // Opens the counter screen (NavigationProvider::Counter in the app).
  std::function<void()> openCounter;

  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnMore() const {
    return moreButton->OnClick();
  }
  void OpenCounter();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::Counter
