/*
 * Builds the gallery's widget cards by adding nodes and components to the page and handing back,
 * through `widgets`, pointers to the parts that GalleryWidgets later listens to or updates.
 * Helpers make the shared pieces: a card with a shadow, a label in a fixed rectangle, and a chip.
 * Some cards have a fixed height and hand-placed rectangles, while the chips and grid cards take
 * their height from a column layout. No handlers are subscribed here, so the builders have to run
 * before GalleryWidgets::OnShow, which skips null pointers.
 */
#include "app/screens/gallery/GalleryWidgetSections.h"

#include <array>
#include <string>

#include "app/screens/gallery/GalleryWidgets.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"
#include "platform/engine/widgets/GridLayoutGroup.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LineChart.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ParticleEmitter.h"
#include "platform/engine/widgets/PieChart.h"
#include "platform/engine/widgets/ScrollRectAdvanced.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/engine/widgets/Toggle.h"

namespace Application::Core::View::Screens::Gallery::GalleryWidgetSections {

namespace Theme = Engine::Theme;
using Engine::Node;
using Engine::Rect;

namespace {

// The content width of a card: the 1080 wide screen less the margin and the card padding on both
// sides. Full-width rectangles below start at x 48 and so end at 48 + kInner.
constexpr float kInner = 1080 - 2 * Theme::Space::ScreenMargin - 2 * Theme::Space::CardPadding;

// The width stays 0 because the column that holds the cards lays them out. `height` is final
// unless the caller adds a layout that fits the height, as Grid does with 0.
Node& Card(Node& page, const std::string& name, float height, Engine::Color fill = Theme::Surface) {
  Node& card = page.AddChild(name);
  card.SetSize({0, height});
  card.AddComponent<Engine::Panel>(fill, Theme::Radius::Card).SetShadow(Theme::CardShadow);
  return card;
}

Engine::Label& Text(Node& parent, const std::string& name, Rect rect, const std::string& text,
                    Theme::TextStyle style, Engine::Color color = Theme::Ink) {
  Node& node = parent.AddChild(name);
  node.SetRect(rect);
  auto& label = node.AddComponent<Engine::Label>(text, style, color);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  return label;
}

// GalleryWidgets::ToggleChip recolours a chip through the Panel on this node and the child named
// "caption", so both have to stay; without either, a click changes nothing. `id` becomes the
// node's name, which the status line prints.
Engine::Button& Chip(Node& parent, const std::string& id, const std::string& text, bool custom) {
  Node& chip = parent.AddChild(id);
  chip.SetSize({10, Theme::ChipHeight});
  chip.AddComponent<Engine::Panel>(Theme::ChipOff, Theme::Radius::Pill);
  auto& button = chip.AddComponent<Engine::Button>();
  auto& row = chip.AddComponent<Engine::HorizontalLayoutGroup>();
  row.SetPadding(Engine::Insets::Symmetric(Theme::ChipPadding, 0));
  row.SetSpacing(Theme::Space::S);
  // The row fits its width to the dot, the caption and the padding, so the width of 10 set above
  // is only a start value.
  row.SetFitWidth(true);
  if (custom) {
    Node& dot = chip.AddChild("customIndicator");
    dot.SetSize({16, 16});
    dot.AddComponent<Engine::Panel>(Theme::ChipOffText, Theme::Radius::Pill);
  }
  Node& caption = chip.AddChild("caption");
  auto& label = caption.AddComponent<Engine::Label>(text, Theme::Label, Theme::ChipOffText);
  label.SetWrap(false);
  caption.AddComponent<Engine::LayoutElement>().fitText = true;
  return button;
}

}  // namespace

void Controls(Node& page, GalleryWidgets& widgets) {
  Node& card = Card(page, "controlsCard", 420);
  Text(card, "widgetsTitle", {48, 32, kInner, 64}, "Widgets", Theme::Heading);
  widgets.status = &Text(card, "widgetStatus", {48, 96, kInner, 48}, "Nothing changed yet",
                         Theme::Caption, Theme::InkSoft);
  Text(card, "toggleText", {48, 160, 600, 120}, "Music", Theme::Body);
  Node& toggle = card.AddChild("galleryToggle");
  toggle.SetRect({48 + kInner - 160, 160, 160, 120});
  widgets.toggle = &toggle.AddComponent<Engine::Toggle>(true);
  // The text repeats the slider's start value of 4 by hand, since GalleryWidgets writes it only
  // when the value changes; change both together.
  widgets.volumeText =
      &Text(card, "volumeText", {48, 290, 260, 100}, "Volume 4", Theme::Label, Theme::InkSoft);
  Node& slider = card.AddChild("gallerySlider");
  // 300 + (kInner - 252) = 48 + kInner, the same right edge as the toggle above, whose x is 48 +
  // kInner - 160 with a width of 160.
  slider.SetRect({300, 290, kInner - 252, 100});
  widgets.slider = &slider.AddComponent<Engine::Slider>(0.0f, 10.0f, 4.0f);
  // Whole steps keep the volume text exact, as the handler casts the value to int.
  widgets.slider->SetWholeNumbers(true);
}

void Inputs(Node& page, GalleryWidgets& widgets) {
  Node& card = Card(page, "inputsCard", 640);
  Node& name = card.AddChild("galleryNameInput");
  name.SetRect({48, 48, kInner, 136});
  widgets.nameInput = &name.AddComponent<Engine::TextInput>("Your name");
  Node& notes = card.AddChild("galleryNotesInput");
  notes.SetRect({48, 216, kInner, 376});
  // Only the name input is wired into `widgets`. The notes box gets its first text without a
  // change notification, and nothing here listens to it.
  notes.AddComponent<Engine::TextInput>("Notes about your day", true)
      .SetTextWithoutNotify(
          "A calm walk by the sea.\nThe wind was soft and the water was grey and quiet.");
}

void Chips(Node& page, GalleryWidgets& widgets) {
  Node& card = page.AddChild("chipsCard");
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& column = card.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  column.SetSpacing(Theme::Space::M);
  column.SetFitHeight(true);
  Node& heading = card.AddChild("chipsHeading");
  heading.AddComponent<Engine::Label>("Feelings", Theme::Heading);
  heading.AddComponent<Engine::LayoutElement>().fitText = true;
  Node& flow = card.AddChild("galleryChips");
  auto& chips = flow.AddComponent<Engine::FlowLayoutGroup>();
  chips.SetSpacing(Theme::Space::S);
  chips.SetLineSpacing(Theme::Space::S);
  // The flow's height follows from how many lines the chips wrap to, and the card's column fits
  // itself round that.
  chips.SetFitHeight(true);
  const std::array<std::pair<const char*, const char*>, 11> tags = {
      {{"feeling_custom_homesick", "Homesick"},
       {"feeling_happy", "Happy"},
       {"feeling_calm", "Calm"},
       {"feeling_anxiety", "Anxiety"},
       {"feeling_tired", "Tired"},
       {"feeling_stressed", "Stressed"},
       {"feeling_energetic", "Energetic"},
       {"feeling_sad", "Sad"},
       {"feeling_scared", "Scared"},
       {"feeling_confused", "Confused"},
       {"feeling_disappointed", "Disappointed"}}};
  // The id alone decides on the dot: "feeling_custom_homesick" contains "_custom_" and gets one,
  // "feeling_calm" does not. Chips are appended, so the vector keeps the order of `tags`.
  for (const auto& [id, text] : tags) {
    widgets.chips.push_back(
        &Chip(flow, id, text, std::string(id).find("_custom_") != std::string::npos));
  }
}

void Charts(Node& page, GalleryWidgets& widgets) {
  Node& lineCard = Card(page, "lineChartCard", 560, Theme::Tide);
  Text(lineCard, "lineChartTitle", {48, 32, kInner, 64}, "Difficulty", Theme::Heading,
       Theme::White);
  Node& chartNode = lineCard.AddChild("galleryLineChart");
  chartNode.SetRect({48, 112, kInner, 400});
  auto& chart = chartNode.AddComponent<Engine::LineChart>();
  Engine::LineDataSet set;
  const std::array<float, 7> week = {1, 2, 2, 4, 3, 1, 0};
  // Each entry's x is its index, so seven values give x 0 to 6 for the seven x labels. The values
  // run from 0 to 4, for the five y labels.
  for (size_t i = 0; i < week.size(); ++i) set.entries.push_back({static_cast<float>(i), week[i]});
  chart.AddDataSet(set);
  chart.SetXLabelCount(7);
  chart.SetXLabels({"Mar 09", "Mar 10", "Mar 11", "Mar 12", "Mar 13", "Mar 14", "Mar 15"});
  chart.SetYLabels({"Easy", "Not Bad", "Medium", "Hard", "Impossible"});

  Node& pieCard = Card(page, "pieChartCard", 520);
  // The title is a fixed string that has to match the slices below: 5 + 3 + 2 + 2 = 12.
  Text(pieCard, "pieChartTitle", {48, 32, kInner, 64}, "12 entries", Theme::Heading);
  Node& pieNode = pieCard.AddChild("galleryPieChart");
  pieNode.SetRect({48, 120, kInner, 360});
  widgets.pie = &pieNode.AddComponent<Engine::PieChart>();
  widgets.pie->SetEntries({{5, "Calm", Theme::Sea},
                           {3, "Tired", Engine::Hex(0xF2B35B)},
                           {2, "Anxiety", Theme::Tide},
                           {2, "Homesick", Engine::Hex(0xB58CE6)}});
}

void Grid(Node& page) {
  Node& card = Card(page, "gridCard", 0);
  auto& column = card.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  column.SetFitHeight(true);
  Node& grid = card.AddChild("galleryGrid");
  auto& cells = grid.AddComponent<Engine::GridLayoutGroup>();
  cells.SetColumns(7);
  cells.SetSpacing(Theme::Space::S);
  cells.SetLineSpacing(Theme::Space::S);
  cells.SetFitHeight(true);
  for (int day = 1; day <= 21; ++day) {
    // Days under 10 get a zero in front, so each name ends in a two-digit day: 4 gives 04, 15
    // stays 15.
    Node& cell = grid.AddChild("2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day));
    bool harmed = day == 4 || day == 11;
    cell.AddComponent<Engine::Panel>(day == 15 ? Theme::Tide
                                     : harmed  ? Theme::HarmedDay
                                               : Theme::TideLight,
                                     24);
    Node& number = cell.AddChild("day");
    number.Stretch();
    auto& label = number.AddComponent<Engine::Label>(
        std::to_string(day), Theme::Label, day == 15 || harmed ? Theme::White : Theme::Ink);
    label.SetAlignment(Engine::TextAlign::Center);
    label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  }
}

void Pager(Node& page) {
  Node& pager = Card(page, "galleryPager", 520);
  // The second and third pages lie beside the first, outside the pager's bounds, so without
  // clipping they would show.
  pager.SetClipChildren(true);
  // Up-and-down swipes on the pager go on to the page around it.
  auto& view = pager.AddComponent<Engine::ScrollRectAdvanced>();
  view.SetHorizontal(true);
  view.SetVertical(false);
  Node& pages = pager.AddChild("galleryPages");
  // Tied to the left edge over the full height; the width grows with the three pages through the
  // fitted row.
  pages.SetAnchors({0, 0}, {0, 1});
  pages.SetSize({0, 0});
  pages.AddComponent<Engine::HorizontalLayoutGroup>().SetFitWidth(true);
  const std::array<const char*, 3> titles = {"Swipe up and down, or sideways", "Second page",
                                             "Third page"};
  for (size_t i = 0; i < titles.size(); ++i) {
    Node& sheet = pages.AddChild("galleryPagerPage" + std::to_string(i));
    sheet.SetSize({1080 - 2 * Theme::Space::ScreenMargin, 520});
    Text(sheet, "pageTitle", {48, 24, kInner, 64}, titles[i], Theme::Label, Theme::InkSoft);
  }
  // Find relies on the names given in the loop above, and its results are used without a null
  // check, so rename both together.
  Node& list = pages.Find("galleryPagerPage0")->AddChild("galleryPagerList");
  list.SetRect({48, 104, kInner, 380});
  list.AddComponent<Engine::Panel>(Theme::Background, 24);
  // A scroll view inside a scroll view. Twelve rows of 88 are 1056 high before spacing, far over
  // the list's 380, so it has something to scroll.
  list.AddComponent<Engine::ScrollRectAdvanced>();
  Node& rows = list.AddChild("galleryPagerRows");
  rows.SetAnchors({0, 0}, {1, 0});
  rows.SetSize({0, 0});
  auto& column = rows.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetPadding(Engine::Insets::All(Theme::Space::S));
  column.SetSpacing(Theme::Space::S);
  column.SetFitHeight(true);
  for (int i = 1; i <= 12; ++i) {
    Node& row = rows.AddChild("galleryPagerRow" + std::to_string(i));
    row.SetSize({0, 88});
    row.AddComponent<Engine::Panel>(Theme::Surface, 20);
    Text(row, "text", {32, 0, kInner - 96, 88}, "Row " + std::to_string(i), Theme::Body);
  }
  // Only the last two pages get a fill here; the first lies on the card's own Surface. The loop
  // needs at least three titles.
  for (int i = 1; i <= 2; ++i) {
    Node& sheet = *pages.Find("galleryPagerPage" + std::to_string(i));
    sheet.AddComponent<Engine::Panel>(
        i == 1 ? Theme::TideLight : Engine::WithAlpha(Theme::Sea, 0.15f), Theme::Radius::Card);
  }
}

void Rain(Node& page, GalleryWidgets& widgets) {
  Node& card = Card(page, "rainCard", 560, Theme::Ink);
  // The emitter's node covers the whole card; clipping cuts off what is drawn past the edges.
  card.SetClipChildren(true);
  Node& rain = card.AddChild("galleryRain");
  rain.Stretch();
  widgets.rain = &rain.AddComponent<Engine::ParticleEmitter>();
  Text(card, "rainText", {48, 32, kInner, 64}, "Rain", Theme::Heading, Theme::White);
  Node& slider = card.AddChild("galleryRainSlider");
  slider.SetRect({48, 440, kInner, 100});
  // Dry until the slider is moved, so an untouched gallery stays still and costs no frames.
  widgets.rainSlider = &slider.AddComponent<Engine::Slider>(0.0f, 6.0f, 0.0f);
}

}  // namespace Application::Core::View::Screens::Gallery::GalleryWidgetSections
