/*
 * Runs one clock over the item views. Showing the counter starts it: the harm time is read once,
 * captured by a one-second interval and passed to each item, which works out its own unit. The
 * interval and the subscriptions to the items' edits share disposables_, so Pause drops them
 * together.
 */
#include "app/widgets/counter/WidgetCounterView.h"

#include "core/reactivex/Observables.h"
#include "core/time/TimeSpan.h"

namespace Application::Core::View::Widgets::Counter {

using Morvane::Utils::DateTime;
using Morvane::Utils::TimeSpan;

template <typename F>
void WidgetCounterView::ForEachItem(F action) const {
  for (WidgetCounterItemView* item : {secondsItem, minutesItem, hoursItem, daysItem}) {
    if (item) action(*item);
  }
}

void WidgetCounterView::OnShow() { Start(); }

void WidgetCounterView::OnHide() { Pause(); }

void WidgetCounterView::OnDestroy() { disposables_.Dispose(); }

void WidgetCounterView::Start() {
  // This has to come before the subscriptions below, because SetTime pauses first and would drop
  // them.
  SetTime(getHarmTime ? getHarmTime() : DateTime::Now());
  ForEachItem([this](WidgetCounterItemView& item) {
    disposables_.Add(item.OnChange().Subscribe([this](bool changed) {
      // Ticks report false and pass by. An edit's Pause also drops these subscriptions, so later
      // edits do nothing here until the next Start.
      if (changed) Pause();
    }));
  });
}

void WidgetCounterView::SetTime(const DateTime& harmTime) {
  Pause();
  ShowTimeElapsed(harmTime);
  disposables_.Add(Morvane::Reactivex::Observables::Interval(1.0).Subscribe(
      [this, harmTime](int64_t) { ShowTimeElapsed(harmTime); }));
}

void WidgetCounterView::ShowTimeElapsed(const DateTime& harmTime) {
  ForEachItem([&harmTime](WidgetCounterItemView& item) { item.SetTime(harmTime); });
}

// With 1 day, 2 hours, 3 minutes and 4 seconds shown, this is now less 93,784 seconds. An item
// left out counts as 0.
DateTime WidgetCounterView::GetTime() const {
  TimeSpan span;
  if (secondsItem) span = span + TimeSpan::FromSeconds(secondsItem->GetValue());
  if (minutesItem) span = span + TimeSpan::FromMinutes(minutesItem->GetValue());
  if (hoursItem) span = span + TimeSpan::FromHours(hoursItem->GetValue());
  if (daysItem) span = span + TimeSpan::FromDays(daysItem->GetValue());
  return DateTime::Now() - span;
}

// The first item present seeds the result, so nothing is merged into the default-constructed
// observable.
Morvane::Reactivex::Observable<bool> WidgetCounterView::OnChange() const {
  Morvane::Reactivex::Observable<bool> merged;
  bool first = true;
  ForEachItem([&](const WidgetCounterItemView& item) {
    merged = first ? item.OnChange() : merged.Merge(item.OnChange());
    first = false;
  });
  return merged;
}

void WidgetCounterView::Pause() {
  disposables_.Dispose();
  disposables_.Clear();
}

void WidgetCounterView::Reset() {
  // Pausing first keeps the next tick from overwriting the zeros.
  Pause();
  ForEachItem([](WidgetCounterItemView& item) { item.SetValue(0, true); });
}

}  // namespace Application::Core::View::Widgets::Counter
