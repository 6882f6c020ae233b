/*
 * Runs the counter screen by passing button presses to the counter widget and the collaborators.
 * The widget's change events drive both the "since" text and whether cancel and apply can be
 * pressed. Apply and Cancel end in the widget's Start, while Reset only changes the widget and
 * leaves the choice to those two. Each collaborator is tested before it is called, so the view
 * also works with some of them unset.
 */
#include "app/screens/counter/CounterView.h"

#include <cstdio>
#include <stdexcept>

#include "app/screens/track/DateWords.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Counter {

using Morvane::Utils::DateTime;
using Track::DateWords;

void CounterView::OnShow() {
  // shareButton is left out because the screen can do without it; every use of it tests for null.
  if (!backButton || !cancelButton || !resetButton || !applyButton || !sinceText ||
      !widgetCounter) {
    throw std::logic_error("CounterView is missing a layout field");
  }
  OwnWhileShown(widgetCounter->OnChange().Subscribe([this](bool changed) {
    EnableButtons(changed);
    UpdateSinceText(widgetCounter->GetTime());
  }));
  OwnWhileShown(backButton->OnClick().Subscribe([this] { Back(); }));
  OwnWhileShown(resetButton->OnClick().Subscribe([this] { Reset(); }));
  OwnWhileShown(cancelButton->OnClick().Subscribe([this] { Cancel(); }));
  OwnWhileShown(applyButton->OnClick().Subscribe([this] { Apply(); }));
  if (shareButton) {
    shareButton->GetNode().SetActive(static_cast<bool>(share));
    OwnWhileShown(shareButton->OnClick().Subscribe([this] { Share(); }));
  }
  // A new showing has no edit yet, so the buttons start faded and the text shows the stored start.
  EnableButtons(false);
  UpdateSinceText(GetHarmTime());
}

DateTime CounterView::GetHarmTime() const { return getHarmTime ? getHarmTime() : DateTime::Now(); }

void CounterView::UpdateSinceText(const DateTime& time) { sinceText->SetText(SinceTextText(time)); }

std::string CounterView::SinceTextText(const DateTime& time) {
  // Hours 0 and 12 both become 12, and 14 becomes 2, printed as "02". The clock text takes five
  // characters and the terminator, which fits the buffer.
  const int hour = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
  char clock[8];
  std::snprintf(clock, sizeof clock, "%02d:%02d", hour, time.Minute());
  return DateWords::Weekday(time) + ", " + DateWords::TwoDigitDay(time) + " " +
         DateWords::Month(time) + " " + clock;
}

void CounterView::Apply() {
  // A start the store refused is not shown as the counter's: the choice stays open to apply
  // again or cancel.
  if (setCounter && !setCounter(widgetCounter->GetTime())) {
    if (tellNotSaved) tellNotSaved();
    return;
  }
  widgetCounter->Start();
}

// The same Start as in Apply, but the edited time was never handed to setCounter.
void CounterView::Cancel() { widgetCounter->Start(); }

void CounterView::Reset() { widgetCounter->Reset(); }

void CounterView::Share() {
  if (!share) return;
  // The buttons must be hidden before share() is called, so that they are not in the picture.
  ShowButtons(false);
  // The buttons come back however the share ends, so a failed share never leaves them hidden.
  Own(share().Subscribe([](const Morvane::Reactivex::Unit&) {},
                        [this](const auto&) { ShowButtons(true); }, [this] { ShowButtons(true); }));
}

void CounterView::ShowButtons(bool visible) {
  for (Engine::Button* button : {shareButton, backButton, resetButton, cancelButton, applyButton}) {
    if (button) button->GetNode().SetActive(visible);
  }
  // The loop above would also show a share button that has nothing to call, so it is hidden again.
  if (shareButton && !share) shareButton->GetNode().SetActive(false);
}

void CounterView::EnableButtons(bool enabled) {
  // A faded button tells at a glance that there is nothing to cancel or apply yet.
  for (Engine::Button* button : {cancelButton, applyButton}) {
    button->SetInteractable(enabled);
    button->GetNode().SetAlpha(enabled ? 1.0f : 0.4f);
  }
}

DateTime CounterView::WidgetHarmTime() const { return widgetCounter->GetTime(); }

void CounterView::Back() {
  if (back) back();
}

}  // namespace Application::Core::View::Screens::Counter
