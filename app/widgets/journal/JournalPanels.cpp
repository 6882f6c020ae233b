/*
 * Lays out the journal's cards by working out heights first: a card is created at the sum of its
 * heading, content, button and padding, and its parts are then placed at the same offsets. Each
 * card gets a view component with pointers to the nodes and buttons that view works with. The week
 * strip and the month share AddDaysGrid, DaysGridHeight and the BuildDay template, so their cells
 * and spacing agree.
 */
#include "app/widgets/journal/JournalPanels.h"

#include "app/widgets/journal/JournalDayView.h"
#include "app/widgets/journal/JournalMonthView.h"
#include "app/widgets/journal/JournalWeekView.h"
#include "app/widgets/journal/PanelCard.h"
#include "app/widgets/journal/WidgetPanelJournalPrivateView.h"
#include "app/widgets/journal/WidgetPanelJournalShareView.h"
#include "app/widgets/journal/WidgetPanelJournalView.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/GridLayoutGroup.h"

namespace Application::Core::View::Widgets::Journal {
namespace {

namespace Theme = Engine::Theme;
constexpr float kPad = Theme::Space::CardPadding;
// The y at which a card's content starts: padding, title, then an M gap. It is a function because
// the title height comes from a call.
float BelowTitle() { return kPad + PanelCard::TitleHeight() + Theme::Space::M; }
constexpr float kAlertSize = 48;
constexpr float kArrowIcon = 64;
// Until the first month is shown; then the card follows the rows the month fills.
constexpr int kMonthRows = 5;

// A card of a title, a short message and one primary button under it.
struct MessageCard {
  // Both members refer to parts of the tree under `parent`; the struct owns nothing and is only a
  // way to return two results.
  Engine::Node& card;
  Engine::Button* button;
};

MessageCard BuildMessageCard(Engine::Node& parent, const char* name, const char* titleKey,
                             const char* messageKey, const char* buttonName,
                             const char* buttonKey) {
  // The message is measured before the card exists, because the button's offset and the card's
  // height both depend on it. The text node later gets the same height, so a longer translation
  // pushes the button down instead of running into it.
  const float kTextHeight = PanelCard::TextHeight(parent, messageKey, 112);
  const float buttonTop = BelowTitle() + kTextHeight + Theme::Space::M;
  Engine::Node& card =
      PanelCard::Build(parent, name, buttonTop + Theme::PrimaryButtonHeight + kPad);
  PanelCard::Title(card, titleKey);
  PanelCard::Text(card, "message", messageKey, BelowTitle(), kTextHeight);
  return {card, &PanelCard::PrimaryButton(card, buttonName, buttonKey, buttonTop)};
}

Engine::Node& AddDaysGrid(Engine::Node& card, const char* name, float top, int rows) {
  Engine::Node& grid = card.AddChild(name);
  grid.SetAnchors({0, 0}, {1, 0});
  grid.SetPivot({0.5f, 0});
  grid.SetPosition({0, top});
  // The grid stretches with the card, and the negative width leaves a margin of M on each side.
  grid.SetSize({-2 * Theme::Space::M, JournalPanels::DaysGridHeight(rows)});
  auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
  // JournalMonthView::RowsFor divides by seven as well; another column count here would make the
  // computed grid height wrong.
  layout.SetColumns(7);
  layout.SetCellHeight(JournalPanels::kDayHeight);
  layout.SetLineSpacing(JournalPanels::kDayLineSpacing);
  return grid;
}

}  // namespace

float JournalPanels::DaysGridHeight(int rows) {
  // Spacing lies only between rows: one row is 176, and five are 5 * 176 + 4 * 16 = 944. The test
  // keeps zero rows from giving -16.
  return rows > 0 ? rows * kDayHeight + (rows - 1) * kDayLineSpacing : 0;
}

Engine::Node& JournalPanels::AddAlertIcon(Engine::Node& button) {
  Engine::Node& alert = button.AddChild("alertIcon");
  // Anchor and pivot are both the middle of the right edge, so the mark stays XL in from the
  // button's end whatever its width.
  alert.SetAnchor({1, 0.5f});
  alert.SetPivot({1, 0.5f});
  alert.SetPosition({-Theme::Space::XL, 0});
  alert.SetSize({kAlertSize, kAlertSize});
  alert.AddComponent<Engine::Panel>(Theme::White, Theme::Radius::Pill);
  // The "!" is a child of the round panel, so the returned node stands for the whole mark.
  Engine::Node& mark = alert.AddChild("mark");
  mark.Stretch();
  auto& label = mark.AddComponent<Engine::Label>("!", Theme::Label, Theme::Tide);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWeight(Theme::FontWeight::Bold);
  return alert;
}

namespace {

Engine::Button& AddArrow(Engine::Node& card, const char* name, const char* picture, float anchorX) {
  Engine::Node& node = card.AddChild(name);
  // anchorX is 0 for the left corner and 1 for the right. Using it as the pivot too keeps the
  // arrow inside the card, and the offset below changes sign so that both arrows sit M in from
  // their edge. Any value other than 0 takes the negative offset.
  node.SetAnchor({anchorX, 0});
  node.SetPivot({anchorX, 0});
  node.SetPosition({anchorX == 0 ? Theme::Space::M : -Theme::Space::M, Theme::Space::L});
  node.SetSize({Theme::MinTouchTarget, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  // The icon is sized apart from its button, so a change of picture size leaves the touch area as
  // it is.
  icon.SetSize({kArrowIcon, kArrowIcon});
  icon.AddComponent<Engine::Image>(picture, Theme::Ink);
  return button;
}

}  // namespace

JournalDayView& JournalPanels::BuildDay(Engine::Node& container) {
  return JournalDayView::Create(container);
}

JournalWeekView& JournalPanels::AddWeekStrip(Engine::Node& card, float top) {
  // One row is exactly kDayHeight high, the amount the callers reserve for the strip.
  Engine::Node& strip = AddDaysGrid(card, "weekTracksContainer", top, 1);
  auto& week = card.AddComponent<JournalWeekView>();
  week.journalDayTemplate = &JournalPanels::BuildDay;
  week.weekTracksContainer = &strip;
  return week;
}

WidgetPanelJournalView& JournalPanels::BuildWidgetPanelJournal(Engine::Node& parent) {
  // The offsets add up downward: title, one row of days, an L gap, then the button. The card's
  // height below continues from this same value, so a new part has to be counted here.
  const float buttonTop = BelowTitle() + kDayHeight + Theme::Space::L;
  Engine::Node& card = PanelCard::Build(parent, "WidgetPanelJournalView",
                                        buttonTop + Theme::PrimaryButtonHeight + kPad);
  PanelCard::Title(card, "journal_title", 240);
  Engine::Button& more = PanelCard::TitleButton(card, "moreButton", "more");
  // The returned week view is not needed here: it sits on the same card beside
  // WidgetPanelJournalView and fills the strip on its own.
  AddWeekStrip(card, BelowTitle());
  Engine::Button& checkIn =
      PanelCard::PrimaryButton(card, "dailyTrackButton", "track_todo_checkin", buttonTop);

  auto& view = card.AddComponent<WidgetPanelJournalView>();
  view.dailyTrackButton = &checkIn;
  view.moreButton = &more;
  // The mark hangs from the check-in button's node, so it moves with the button.
  view.alertIcon = &AddAlertIcon(checkIn.GetNode());
  return view;
}

WidgetPanelJournalPrivateView& JournalPanels::BuildWidgetPanelJournalPrivate(Engine::Node& parent) {
  MessageCard built =
      BuildMessageCard(parent, "WidgetPanelJournalPrivateView", "journal_private_title",
                       "journal_private_message", "secureButton", "journal_private_button");
  // built.card is a reference, so the component lands on the node in the tree although the struct
  // was returned by value.
  auto& view = built.card.AddComponent<WidgetPanelJournalPrivateView>();
  view.secureButton = built.button;
  return view;
}

WidgetPanelJournalShareView& JournalPanels::BuildWidgetPanelJournalShare(Engine::Node& parent) {
  MessageCard built = BuildMessageCard(parent, "WidgetPanelJournalShareView", "journal_share_title",
                                       "journal_share_message", "shareButton", "share");
  auto& view = built.card.AddComponent<WidgetPanelJournalShareView>();
  view.shareButton = built.button;
  return view;
}

JournalWeekView& JournalPanels::BuildWeekCard(Engine::Node& parent) {
  Engine::Node& card =
      PanelCard::Build(parent, "JournalWeekView", BelowTitle() + kDayHeight + kPad);
  PanelCard::Title(card, "journal_week_title");
  return AddWeekStrip(card, BelowTitle());
}

JournalMonthView& JournalPanels::BuildMonthCard(Engine::Node& parent) {
  // This card has no PanelCard title; the row of arrows and month name takes that place, L from
  // the top and one touch target high.
  const float gridTop = Theme::Space::L + Theme::MinTouchTarget + Theme::Space::M;
  // The card and the grid must start from the same row count. JournalMonthView later changes the
  // card only by the grid's difference, so a mismatch here would stay as a gap or an overlap in
  // every month.
  Engine::Node& card =
      PanelCard::Build(parent, "JournalMonthView", gridTop + DaysGridHeight(kMonthRows) + kPad);
  Engine::Button& previous = AddArrow(card, "previousButton", "pictures/previous.svg", 0);
  Engine::Button& next = AddArrow(card, "nextButton", "pictures/next.svg", 1);

  Engine::Node& title = card.AddChild("dateText");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0.5f, 0});
  title.SetPosition({0, Theme::Space::L});
  // Keeps the month name clear of the arrows by leaving M plus one touch target free on each side;
  // a longer name ends in an ellipsis.
  title.SetSize({-2 * (Theme::Space::M + Theme::MinTouchTarget), Theme::MinTouchTarget});
  auto& label = title.AddComponent<Engine::Label>("", Theme::Heading, Theme::Ink);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);

  auto& month = card.AddComponent<JournalMonthView>();
  // All five fields must be set before the view's OnCreate runs, which throws std::logic_error if
  // one is missing.
  month.previousButton = &previous;
  month.nextButton = &next;
  month.dateText = &label;
  month.daysContainer = &AddDaysGrid(card, "daysContainer", gridTop, kMonthRows);
  month.journalDayTemplate = &JournalPanels::BuildDay;
  return month;
}

}  // namespace Application::Core::View::Widgets::Journal
