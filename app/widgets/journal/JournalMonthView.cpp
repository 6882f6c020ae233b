/*
 * Shows the days of one month and steps between months. currentDate_ holds the shown month:
 * OnCreate sets it to now, and NextMonth and PreviousMonth move it and call ShowCalendar, which
 * reads that month's tracks, replaces the cells and fits the height. OnCreate has to come first,
 * since it checks the layout fields that the other methods use unchecked.
 */
#include "app/widgets/journal/JournalMonthView.h"

#include <stdexcept>

#include "app/widgets/journal/JournalPanels.h"
#include "app/widgets/journal/TrackReads.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "libs/utils/ui/DestroyChild.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::Journal {

using Morvane::Utils::DateTime;

void JournalMonthView::OnCreate() {
  if (!nextButton || !previousButton || !daysContainer || !dateText || !journalDayTemplate) {
    throw std::logic_error("JournalMonthView is missing a layout field");
  }
  currentDate_ = DateTime::Now();
}

void JournalMonthView::OnShow() {
  ShowCalendar();
  OnNext();
  OnPrevious();
}

void JournalMonthView::OnNext() {
  // The handler captures this, so the subscription must not outlive the view.
  OwnWhileShown(nextButton->OnClick().Subscribe([this] { NextMonth(); }));
}

void JournalMonthView::OnPrevious() {
  OwnWhileShown(previousButton->OnClick().Subscribe([this] { PreviousMonth(); }));
}

void JournalMonthView::ShowCalendar() { ShowCalendar(TrackReads::MonthTracks(currentDate_)); }

void JournalMonthView::ShowCalendar(const std::vector<Domain::Tracks::DailyTrack>& tracks) {
  Morvane::Utils::UI::AnimationExtensions::FadeIn(*daysContainer, kFadeDuration, 0);
  dateText->SetText(GetMonthYear());
  // The old cells go before new ones are added, or the months would pile up in one grid.
  Morvane::Utils::UI::DestroyChild(*daysContainer);
  for (const auto& track : tracks) AddCalendarDay(track, *daysContainer);
  FitRows(tracks.size());
}

// February fills four rows and the longer months five; a fixed height would leave a gap under
// the short ones, so grid and card change by the same amount.
void JournalMonthView::FitRows(size_t days) {
  // The old height is read before the resize because the card changes by the difference. From 31
  // days to 28, five rows of 944 become four of 752 and the card loses 192.
  const Engine::Vec2 grid = daysContainer->SizeDelta();
  const float height = JournalPanels::DaysGridHeight(RowsFor(days));
  daysContainer->SetSize({grid.x, height});
  Engine::Node& card = GetNode();
  card.SetSize({card.SizeDelta().x, card.SizeDelta().y + height - grid.y});
}

void JournalMonthView::NextMonth() {
  const DateTime next = currentDate_.AddMonths(1);
  const DateTime now = DateTime::Now();
  // The year is compared first: in December 2025 the next month is January 2026, which is refused
  // although 1 is less than 12.
  if (next.Year() > now.Year() || (next.Year() == now.Year() && next.Month() > now.Month())) return;
  currentDate_ = next;
  ShowCalendar();
}

void JournalMonthView::PreviousMonth() {
  currentDate_ = currentDate_.AddMonths(-1);
  ShowCalendar();
}

std::string JournalMonthView::GetMonthYear() const {
  const std::string month = Morvane::Utils::MonthName(currentDate_.Month());
  const std::string word = Morvane::Utils::StringEx::ToTitleCase(
      Morvane::Localizations::LocalizationService::GetText(month + "_long"));
  std::string year = std::to_string(currentDate_.Year());
  // Pads short years to four digits, 987 to "0987". The size test is needed because 4 minus a
  // larger unsigned size would wrap to a huge count.
  year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
  return word + " " + year;
}

void JournalMonthView::AddCalendarDay(const Domain::Tracks::DailyTrack& track,
                                      Engine::Node& container) {
  // The Journal:: prefix reaches the free function; without it the member of the same name hides
  // it and the call does not compile.
  Journal::AddCalendarDay(journalDayTemplate, track, container);
}

}  // namespace Application::Core::View::Widgets::Journal
