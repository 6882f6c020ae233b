#pragma once

#include "app/domain/tracks/DailyTrackStatus.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// One day of the journal: its weekday word, its day number on a round background coloured by
// the day's status, a dot when the day has notes. The cell's node takes the day's date as its
// name ("2026-03-15"), so tests and scripts tap a day by its date.
//
// It only shows a day and reports taps; which days open is up to the strip or calendar.
class JournalDayView : public Engine::Component {
 public:
  // Builds a cell with no date as the last child of `parent` (the day template).
  static JournalDayView& Create(Engine::Node& parent);

  // Template fields.
  Engine::Node* canvasGroup = nullptr;
  Engine::Label* weekDay = nullptr;
  Engine::Label* number = nullptr;
  Engine::Panel* selectedImage = nullptr;
  Engine::Node* notesImage = nullptr;
  Engine::Button* openButton = nullptr;

  void SetDate(const Morvane::Utils::DateTime& date);
  void SetStatus(Domain::Tracks::DailyTrackStatus status);
  // Days still to come are dimmed.
  void SetTransparency(bool passed);
  void SetNotes(bool hasNotes);
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;

  // The background of each status: harmed days red, today in Tide, every other day none.
  static Engine::Color StatusColor(Domain::Tracks::DailyTrackStatus status);
  static constexpr float kFutureAlpha = 0.3f;
};

}  // namespace Application::Core::View::Widgets::Journal
