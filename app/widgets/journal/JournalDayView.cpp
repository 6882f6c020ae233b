/*
 * Builds one day cell and lets its owner fill it in afterwards. Create stacks the weekday, the
 * circle with the number and the notes dot from top to bottom, and stores pointers to them in the
 * view. The setters write separate properties, so they can be called in any order and repeated,
 * and each skips a part whose pointer is null.
 */
#include "app/widgets/journal/JournalDayView.h"

#include <string>

#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Journal {
namespace {

namespace Theme = Engine::Theme;
using Domain::Tracks::DailyTrackStatus;
using Morvane::Localizations::LocalizationService;

// Equal to JournalPanels::kDayHeight, the cell height of the day grids; change the two together.
constexpr float kCellHeight = 176;
constexpr float kWeekDayHeight = 44;
constexpr float kCircleSize = 96;
constexpr float kDotSize = 14;

Engine::Node& AddCentred(Engine::Node& parent, const char* name, float top, Engine::Vec2 size) {
  Engine::Node& node = parent.AddChild(name);
  // Anchor and pivot are both the top middle, so `top` measures from the parent's upper edge to
  // the node's upper edge.
  node.SetAnchor({0.5f, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize(size);
  return node;
}

Engine::Label& AddText(Engine::Node& node, Theme::TextStyle style, Engine::Color color) {
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  return label;
}

}  // namespace

JournalDayView& JournalDayView::Create(Engine::Node& parent) {
  Engine::Node& cell = parent.AddChild("JournalDayView");
  cell.SetSize({kCircleSize, kCellHeight});
  auto& button = cell.AddComponent<Engine::Button>();

  // The box is 40 wider than the circle, 20 on each side, to give the unwrapped weekday word more
  // room.
  Engine::Node& weekDayNode = AddCentred(cell, "weekDay", 0, {kCircleSize + 40, kWeekDayHeight});
  Engine::Label& weekDayLabel = AddText(weekDayNode, Theme::Caption, Theme::InkSoft);

  Engine::Node& circle =
      AddCentred(cell, "selectedImage", kWeekDayHeight + 4, {kCircleSize, kCircleSize});
  // NoHarmed maps to a fully transparent fill, so the circle is present but unseen until SetStatus
  // gives it a colour.
  auto& background = circle.AddComponent<Engine::Panel>(StatusColor(DailyTrackStatus::NoHarmed),
                                                        Theme::Radius::Pill);
  Engine::Node& numberNode = circle.AddChild("number");
  numberNode.Stretch();
  Engine::Label& numberLabel = AddText(numberNode, Theme::Label, Theme::Ink);

  // The circle covers 48 to 144 and the dot 154 to 168, which leaves 8 under the dot in a cell of
  // 176.
  Engine::Node& dot =
      AddCentred(cell, "notesImage", kWeekDayHeight + kCircleSize + 14, {kDotSize, kDotSize});
  dot.AddComponent<Engine::Panel>(Theme::Sea, Theme::Radius::Pill);
  dot.SetActive(false);

  auto& view = cell.AddComponent<JournalDayView>();
  // The cell's own node is the fade target, so dimming applies to the whole day and not just to
  // its number.
  view.canvasGroup = &cell;
  view.weekDay = &weekDayLabel;
  view.number = &numberLabel;
  view.selectedImage = &background;
  view.notesImage = &dot;
  view.openButton = &button;
  return view;
}

void JournalDayView::SetDate(const Morvane::Utils::DateTime& date) {
  GetNode().SetName(date.ToIsoDate());
  // The weekday name is the stem of the text key, with "_short" added; the word is looked up once
  // per call and does not change until the next SetDate.
  const std::string day = Morvane::Utils::DayOfWeekName(date.DayOfWeek());
  if (weekDay) {
    weekDay->SetText(
        Morvane::Utils::StringEx::ToTitleCase(LocalizationService::GetText(day + "_short")));
  }
  if (number) number->SetText(std::to_string(date.Day()));
}

void JournalDayView::SetStatus(DailyTrackStatus status) {
  if (selectedImage) selectedImage->SetFill(StatusColor(status));
  // White on Tide and Ink on the harmed red both keep the number readable.
  if (number) number->SetColor(status == DailyTrackStatus::Today ? Theme::White : Theme::Ink);
}

void JournalDayView::SetTransparency(bool passed) {
  if (canvasGroup) canvasGroup->SetAlpha(passed ? 1.0f : kFutureAlpha);
}

void JournalDayView::SetNotes(bool hasNotes) {
  if (notesImage) notesImage->SetActive(hasNotes);
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> JournalDayView::OnClick() const {
  // A cell without a button gives a default-built observable instead of following a null pointer.
  if (!openButton) return {};
  return openButton->OnClick();
}

Engine::Color JournalDayView::StatusColor(DailyTrackStatus status) {
  switch (status) {
    case DailyTrackStatus::Harmed: return Theme::HarmedDay;
    case DailyTrackStatus::Today: return Theme::Tide;
    // Both share the transparent fill; future days are told apart by SetTransparency. With no
    // default label, a compiler that warns about enum switches can point out a newly added status.
    case DailyTrackStatus::NoHarmed:
    case DailyTrackStatus::Future: break;
  }
  return Engine::Color{1, 1, 1, 0};
}

}  // namespace Application::Core::View::Widgets::Journal
