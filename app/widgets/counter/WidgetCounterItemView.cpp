#include "app/widgets/counter/WidgetCounterItemView.h"

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Redraw.h"

namespace Application::Core::View::Widgets::Counter {
namespace {

// The highest value a unit shows; days have none.
std::int32_t Highest(CounterItemType type) {
  switch (type) {
    case CounterItemType::Seconds:
    case CounterItemType::Minutes: return 59;
    case CounterItemType::Hours: return 23;
    case CounterItemType::Days: break;
  }
  return INT32_MAX;
}

}  // namespace

void WidgetCounterItemView::OnCreate() {
  if (increaseValueButton)
    Own(increaseValueButton->OnClick().Subscribe([this] { IncreaseValue(); }));
  if (decreaseValueButton)
    Own(decreaseValueButton->OnClick().Subscribe([this] { DecreaseValue(); }));
}

void WidgetCounterItemView::SetTime(const Morvane::Utils::DateTime& harmTime) {
  Morvane::Utils::TimeSpan span = Morvane::Utils::DateTime::Now() - harmTime;
  // A harm time ahead of the clock (a clock set back) shows zero rather than negative numbers.
  if (span.Ticks() < 0) span = Morvane::Utils::TimeSpan();
  switch (type) {
    case CounterItemType::Seconds: SetValue(span.Seconds(), false); break;
    case CounterItemType::Minutes: SetValue(span.Minutes(), false); break;
    case CounterItemType::Hours: SetValue(span.Hours(), false); break;
    case CounterItemType::Days: SetValue(span.Days(), false); break;
  }
}

void WidgetCounterItemView::SetValue(std::int32_t value, bool changed) {
  value_ = value;
  if (valueText) ShowValue();
  onChangeSubject_.OnNext(changed);
}

void WidgetCounterItemView::ShowValue() {
  // The number only ever changes inside its own box (it shrinks to fit rather than overflow),
  // so each tick redraws that box alone instead of the whole screen.
  Engine::Redraw::Confined confined(valueText->GetNode());
  const std::string digits = std::to_string(value_);
  valueText->SetText(digits);
  if (digits.size() == shownDigits_) return;
  shownDigits_ = digits.size();
  // Years of days need more digits than a box holds at full size: the number shrinks to fit
  // rather than end in "…".
  if (fullFontSize_ == 0) fullFontSize_ = valueText->FontSize();
  valueText->SetFontSize(fullFontSize_);
  const float room = valueText->GetNode().RectSize().x;
  const float width = valueText->Measure(0).x;
  if (room > 0 && width > room) valueText->SetFontSize(fullFontSize_ * room / width);
}

void WidgetCounterItemView::IncreaseValue() {
  SetValue(value_ + 1, true);
  if (value_ > Highest(type)) SetValue(0, true);
}

void WidgetCounterItemView::DecreaseValue() {
  SetValue(value_ - 1, true);
  if (value_ < 0) SetValue(type == CounterItemType::Days ? 0 : Highest(type), true);
}

}  // namespace Application::Core::View::Widgets::Counter
