#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

class JournalDayView;
class JournalMonthView;
class JournalWeekView;
class WidgetPanelJournalPrivateView;
class WidgetPanelJournalShareView;
class WidgetPanelJournalView;

// Layouts of the journal's cards, each added as the last child of `parent` at the parent's
// width (a page column of cards). Home places the journal card and the journal screen builds
// itself from the rest.
class JournalPanels {
 public:
  static constexpr float kDayHeight = 176;
  static constexpr float kDayLineSpacing = 16;

  // The height of a seven-column grid of days with `rows` rows (none for no rows).
  static float DaysGridHeight(int rows);

  // "WidgetPanelJournalView": title with "more", the week strip, today's check-in button with
  // its alert mark.
  static WidgetPanelJournalView& BuildWidgetPanelJournal(Engine::Node& parent);
  // "WidgetPanelJournalPrivateView": a line of invitation and the button to the passcode.
  static WidgetPanelJournalPrivateView& BuildWidgetPanelJournalPrivate(Engine::Node& parent);
  // "WidgetPanelJournalShareView": a line and the button to the journal share screen.
  static WidgetPanelJournalShareView& BuildWidgetPanelJournalShare(Engine::Node& parent);
  // "JournalWeekView": the week strip card on its own.
  static JournalWeekView& BuildWeekCard(Engine::Node& parent);
  // "JournalMonthView": month name between the arrows, then the seven-column grid of days.
  static JournalMonthView& BuildMonthCard(Engine::Node& parent);

  // The day template both views use.
  static JournalDayView& BuildDay(Engine::Node& container);
  // The seven-column strip of days at `top` inside a card, with a week view on the card.
  static JournalWeekView& AddWeekStrip(Engine::Node& card, float top);
  // A round mark with "!" at the right end of a check-in button: today is still empty.
  static Engine::Node& AddAlertIcon(Engine::Node& button);
};

}  // namespace Application::Core::View::Widgets::Journal
