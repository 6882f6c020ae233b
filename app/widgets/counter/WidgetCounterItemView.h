#pragma once

#include <cstddef>
#include <cstdint>

#include "app/widgets/counter/CounterItemType.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Widgets::Counter {

// One box of the harm-free counter: a number in one unit and a plus and a minus under it. The
// clock sets it from the harm time; the buttons edit it within its unit's range, wrapping round
// without carrying into the next unit. Every change is reported with whether the person made it.
class WidgetCounterItemView : public Engine::Component {
 public:
  // Template fields.
  Engine::Label* valueText = nullptr;
  Engine::Button* increaseValueButton = nullptr;
  Engine::Button* decreaseValueButton = nullptr;
  CounterItemType type = CounterItemType::Seconds;

  // Shows this unit's part of the time since `harmTime` (nothing passed yet counts as 0).
  void SetTime(const Morvane::Utils::DateTime& harmTime);
  void SetValue(std::int32_t value, bool changed);
  std::int32_t GetValue() const { return value_; }
  void IncreaseValue();
  void DecreaseValue();
  // true for an edit by the person, false for the clock.
  Morvane::Reactivex::Observable<bool> OnChange() const { return onChangeSubject_.AsObservable(); }

 protected:
  void OnCreate() override;

 private:
  void ShowValue();

  std::int32_t value_ = 0;
  size_t shownDigits_ = 0;
  float fullFontSize_ = 0;
  Morvane::Reactivex::Subject<bool> onChangeSubject_;
};

}  // namespace Application::Core::View::Widgets::Counter
