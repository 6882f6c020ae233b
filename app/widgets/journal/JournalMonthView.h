#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "app/widgets/journal/JournalDays.h"
#include "core/time/DateTime.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// The month calendar: the month's name and year between previous and next arrows, and one cell
// per day of the month, day 1 first whatever its weekday (each cell names its own weekday). The
// grid, and the card with it, is as tall as the rows the shown month fills.
// Every visit starts at the current month; going back has no limit, going forward stops at the
// current month.
class JournalMonthView : public Engine::Component {
 public:
  // Template fields.
  Engine::Button* nextButton = nullptr;
  Engine::Button* previousButton = nullptr;
  Engine::Node* daysContainer = nullptr;
  Engine::Label* dateText = nullptr;
  JournalDayTemplate journalDayTemplate;

  static constexpr float kFadeDuration = 1.0f;

  void ShowCalendar();
  // Shows these tracks as the month of currentDate, one cell each in order.
  void ShowCalendar(const std::vector<Domain::Tracks::DailyTrack>& tracks);
  void NextMonth();
  void PreviousMonth();
  // "March 2026" in the current language.
  std::string GetMonthYear() const;
  void AddCalendarDay(const Domain::Tracks::DailyTrack& track, Engine::Node& container);
  // Rows of seven the month's cells fill, day 1 first: ceil(days / 7).
  static int RowsFor(size_t days) { return static_cast<int>((days + 6) / 7); }
  void OnNext();
  void OnPrevious();

  // Only its year and month matter.
  const Morvane::Utils::DateTime& CurrentDate() const { return currentDate_; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void FitRows(size_t days);

  Morvane::Utils::DateTime currentDate_;
};

}  // namespace Application::Core::View::Widgets::Journal
