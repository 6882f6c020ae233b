#pragma once

#include <functional>
#include <string>

#include "app/widgets/counter/WidgetCounterView.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Counter {

// The harm-free counter screen: the ticking counter, the moment it counts from, and the means to
// move that moment. Edits stop the clock and are written only by Apply; Cancel throws them away
// and Reset sets every box to zero, which Apply then turns into "now".
class CounterView : public Engine::Component {
 public:
  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::Button* cancelButton = nullptr;
  Engine::Button* resetButton = nullptr;
  Engine::Button* applyButton = nullptr;
  Engine::Button* shareButton = nullptr;
  Engine::Label* sinceText = nullptr;
  Widgets::Counter::WidgetCounterView* widgetCounter = nullptr;

  // Collaborators, set by the scene from the app's actions (tests set stand-ins).
  std::function<Morvane::Utils::DateTime()> getHarmTime;
  // Moves the counter's start; false when it could not be stored.
  std::function<bool(const Morvane::Utils::DateTime&)> setCounter;
  // Tells the person that the new start was not stored.
  std::function<void()> tellNotSaved;
  // Shares a picture of the screen; reports completion. Without one the share button is hidden.
  std::function<Morvane::Reactivex::Observable<Morvane::Reactivex::Unit>()> share;
  std::function<void()> back;

  Morvane::Utils::DateTime GetHarmTime() const;
  void UpdateSinceText(const Morvane::Utils::DateTime& time);
  // "Tuesday, 05 March 02:07": weekday, two-digit day, month, and the time on a 12-hour clock.
  static std::string SinceTextText(const Morvane::Utils::DateTime& time);
  void Apply();
  void Cancel();
  void Reset();
  void Share();
  void ShowButtons(bool visible);
  void EnableButtons(bool enabled);
  Morvane::Utils::DateTime WidgetHarmTime() const;
  void Back();

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Counter
