#pragma once

#include <functional>

#include "app/widgets/counter/WidgetCounterItemView.h"
#include "core/reactivex/Disposables.h"
#include "core/reactivex/Observable.h"
#include "core/time/DateTime.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Widgets::Counter {

// The ticking harm-free counter: days, hours, minutes and seconds since the harm time, once a
// second. The first edit of any box by the person stops the clock and keeps the edited values,
// so GetTime() then tells the moment they express. It reads the harm time only when it starts.
class WidgetCounterView : public Engine::Component {
 public:
  // Template fields; any item may be left out (the home panel shows fewer units).
  WidgetCounterItemView* secondsItem = nullptr;
  WidgetCounterItemView* minutesItem = nullptr;
  WidgetCounterItemView* hoursItem = nullptr;
  WidgetCounterItemView* daysItem = nullptr;

  // Reads the harm time (GetHarmTime in the app).
  std::function<Morvane::Utils::DateTime()> getHarmTime;

  // Shows the time since `harmTime` at once and then every second.
  void SetTime(const Morvane::Utils::DateTime& harmTime);
  void ShowTimeElapsed(const Morvane::Utils::DateTime& harmTime);
  // Now, less each item's value in its unit: never later than now.
  Morvane::Utils::DateTime GetTime() const;
  // The items' change reports merged: true for an edit, false for the clock.
  Morvane::Reactivex::Observable<bool> OnChange() const;
  // Stops the clock; the values stay. Harmless when already paused.
  void Pause();
  // Stops the clock and sets every item to 0, so GetTime() is now.
  void Reset();
  // Reads the harm time again, restarts the clock and pauses it at the next edit.
  void Start();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  template <typename F>
  void ForEachItem(F action) const;

  Morvane::Reactivex::Disposables disposables_;
};

}  // namespace Application::Core::View::Widgets::Counter
