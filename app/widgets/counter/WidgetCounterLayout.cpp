/*
 * Lays the counter out in fixed coordinates. Build splits the given width into four equal columns,
 * and AddItem fills each one with a box holding a number over its unit's name, plus the step
 * buttons when asked. The view pointers are assigned here as the nodes are made, and the views
 * work only through those pointers. Build leaves getHarmTime unset; until a caller assigns it, the
 * counter counts from the moment it starts.
 */
#include "app/widgets/counter/WidgetCounterLayout.h"

#include "app/widgets/counter/WidgetCounterView.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Counter {
namespace {

namespace Theme = Engine::Theme;

constexpr float kGap = Theme::Space::S;
constexpr float kBoxHeight = 200;
constexpr float kButtonGap = Theme::Space::XS;

// The anchors span the box's width, so the width given to SetSize is relative: the text is
// Space::S narrower than the box, half of that on each side. The "0" is what a number shows before
// its first value arrives.
Engine::Label& AddCentredText(Engine::Node& box, const char* name, Theme::TextStyle style,
                              Engine::Color color, float top, float height) {
  Engine::Node& node = box.AddChild(name);
  node.SetAnchors({0, 0}, {1, 0});
  node.SetPivot({0.5f, 0});
  node.SetPosition({0, top});
  node.SetSize({-Theme::Space::S, height});
  auto& label = node.AddComponent<Engine::Label>("0", style, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);
  return label;
}

// The whole column width is the touch area, while the icon keeps its own 56 by 56 size in the
// middle.
Engine::Button& AddStepButton(Engine::Node& item, const char* name, const char* icon, float top,
                              float width) {
  Engine::Node& node = item.AddChild(name);
  node.SetRect({0, top, width, Theme::MinTouchTarget});
  node.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Button);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& mark = node.AddChild("icon");
  mark.SetAnchor({0.5f, 0.5f});
  mark.SetPivot({0.5f, 0.5f});
  mark.SetSize({56, 56});
  mark.AddComponent<Engine::Image>(icon, Theme::Tide);
  return button;
}

WidgetCounterItemView& AddItem(Engine::Node& row, const char* name, const char* unitKey,
                               CounterItemType type, float x, float width, bool editable) {
  Engine::Node& item = row.AddChild(name);
  // An editable item is taller by two buttons and the gap above each. Build repeats this sum for
  // the row, so the two must change together.
  const float height = kBoxHeight + (editable ? 2 * (kButtonGap + Theme::MinTouchTarget) : 0);
  item.SetRect({x, 0, width, height});
  Engine::Node& box = item.AddChild("box");
  box.SetRect({0, 0, width, kBoxHeight});
  box.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card).SetShadow(Theme::CardShadow);
  auto& view = item.AddComponent<WidgetCounterItemView>();
  // SetTime and the step buttons pick their unit and range by this field; left at its default, the
  // box would count seconds.
  view.type = type;
  view.valueText =
      &AddCentredText(box, "valueText", Theme::Display, Theme::Ink, Theme::Space::M, 104);
  // The name starts exactly where the 104 high number ends.
  Engine::Label& unit =
      AddCentredText(box, "unitText", Theme::Caption, Theme::InkSoft, Theme::Space::M + 104, 48);
  // Four boxes share the card's width; "segundos" must still fit under its number.
  unit.SetScaleLimit(1.3f);
  unit.GetNode().AddComponent<Morvane::Localizations::Localizable>(unitKey);
  if (editable) {
    const float plusTop = kBoxHeight + kButtonGap;
    view.increaseValueButton =
        &AddStepButton(item, "increaseValueButton", "pictures/add.svg", plusTop, width);
    view.decreaseValueButton = &AddStepButton(item, "decreaseValueButton", "pictures/minus.svg",
                                              plusTop + Theme::MinTouchTarget + kButtonGap, width);
  }
  return view;
}

}  // namespace

WidgetCounterView& WidgetCounterLayout::Build(Engine::Node& parent, float width, bool editable) {
  Engine::Node& row = parent.AddChild("widgetCounter");
  // Four boxes have three gaps between them. Were the gap 16 and the width 1000, each box would be
  // (1000 - 48) / 4 = 238 wide, starting at 0, 254, 508 and 762, and the last would end at 1000.
  const float box = (width - 3 * kGap) / 4;
  const float height = kBoxHeight + (editable ? 2 * (kButtonGap + Theme::MinTouchTarget) : 0);
  row.SetSize({width, height});
  auto& days = AddItem(row, "daysItem", "counter_days", CounterItemType::Days, 0, box, editable);
  auto& hours =
      AddItem(row, "hoursItem", "counter_hours", CounterItemType::Hours, box + kGap, box, editable);
  auto& minutes = AddItem(row, "minutesItem", "counter_minutes", CounterItemType::Minutes,
                          2 * (box + kGap), box, editable);
  auto& seconds = AddItem(row, "secondsItem", "counter_seconds", CounterItemType::Seconds,
                          3 * (box + kGap), box, editable);
  auto& counter = row.AddComponent<WidgetCounterView>();
  counter.daysItem = &days;
  counter.hoursItem = &hours;
  counter.minutesItem = &minutes;
  counter.secondsItem = &seconds;
  return counter;
}

}  // namespace Application::Core::View::Widgets::Counter
