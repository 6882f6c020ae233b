/*
 * Builds a page that shows the theme's text styles, colours and icons next to working widgets.
 * Build adds the sections one after another to a single view node, each at fixed coordinates in a
 * layout 1080 wide, and the small helpers create a node, place it and give it its components.
 * BuildButtons also fills the pointers of GalleryView, including the status label, so it has to
 * run before GalleryOverlays::Build receives that label. Because the positions are plain numbers,
 * a section that grows means moving those below it.
 */
#include "app/screens/gallery/GalleryScene.h"

#include <array>
#include <string>
#include <utility>

#include "app/screens/gallery/GalleryDragPad.h"
#include "app/screens/gallery/GalleryOverlays.h"
#include "app/screens/gallery/GalleryTypingField.h"
#include "app/screens/gallery/GalleryView.h"
#include "app/screens/gallery/GalleryWidgets.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LineChart.h"

// Sections top to bottom, each a function: title, type card, palette, icon card, buttons,
// typing field, drag pad, chart card, dock.

namespace Application::Core::View::Screens::Gallery {

namespace Theme = Engine::Theme;
using Engine::Node;
using Engine::Rect;

namespace {

constexpr float kMargin = Theme::Space::ScreenMargin;
constexpr float kWidth = 1080 - 2 * kMargin;

// Each name serves as both node name and picture file name, so a new entry needs a matching file
// under "pictures/". The order decides the place in the grid and the tint.
const std::array<const char*, 16> kIcons = {
    "home", "statistics", "activities", "journal", "more", "back",     "close", "share",
    "add",  "delete",     "play",       "pause",   "next", "previous", "check", "lock"};

Engine::Label& AddLabel(Node& parent, const std::string& name, Rect rect, const std::string& text,
                        Theme::TextStyle style, Engine::Color color = Theme::Ink) {
  Node& node = parent.AddChild(name);
  node.SetRect(rect);
  return node.AddComponent<Engine::Label>(text, style, color);
}

// Children are placed relative to the card, so moving a card needs no change to what is inside it.
Node& AddCard(Node& parent, const std::string& name, Rect rect,
              Engine::Color fill = Theme::Surface) {
  Node& card = parent.AddChild(name);
  card.SetRect(rect);
  card.AddComponent<Engine::Panel>(fill, Theme::Radius::Card).SetShadow(Theme::CardShadow);
  return card;
}

void BuildTypeCard(Node& root) {
  // The card ends at 446 and the palette starts at 478, a gap of 32. The same gap follows the
  // palette (542 to 574) and the icon card (774 to 806).
  Node& card = AddCard(root, "typeCard", {kMargin, 136, kWidth, 310});
  AddLabel(card, "display", {48, 24, 420, 104}, "Aa", Theme::Display);
  AddLabel(card, "title", {48, 136, 420, 72}, "Title", Theme::Title);
  AddLabel(card, "heading", {48, 222, 420, 60}, "Heading", Theme::Heading);
  AddLabel(card, "body", {500, 28, 440, 56}, "Body text", Theme::Body);
  AddLabel(card, "label", {500, 100, 440, 48}, "Label text", Theme::Label, Theme::InkSoft);
  auto& caption =
      AddLabel(card, "caption", {500, 164, 436, 120},
               "Caption text that wraps onto a second line and then ends in an ellipsis",
               Theme::Caption, Theme::InkSoft);
  // The text is meant to be too long for its box, so that the ellipsis can be seen.
  caption.SetEllipsis(true);
}

void BuildPalette(Node& root) {
  const std::array<Engine::Color, 13> colors = {
      Theme::Background, Theme::Surface,   Theme::Ink,    Theme::InkSoft, Theme::InkFaint,
      Theme::Tide,       Theme::TideLight, Theme::Sea,    Theme::Done,    Theme::ToDo,
      Theme::HarmedDay,  Theme::ChipOn,    Theme::ChipOff};
  Node& row = root.AddChild("palette");
  row.SetRect({kMargin, 478, kWidth, 64});
  // Each swatch is centred in an equal share of the width. With a width of 975 the step is 75, so
  // the swatches start at 5.5, 80.5 and so on.
  float step = kWidth / colors.size();
  for (size_t i = 0; i < colors.size(); ++i) {
    Node& swatch = row.AddChild("swatch" + std::to_string(i));
    swatch.SetRect({i * step + (step - 64) / 2, 0, 64, 64});
    // The border keeps a swatch visible when its colour is that of the page behind it.
    swatch.AddComponent<Engine::Panel>(colors[i], Theme::Radius::Pill).SetBorder(Theme::Border);
  }
}

void BuildIcons(Node& root) {
  Node& card = AddCard(root, "iconCard", {kMargin, 574, kWidth, 200});
  // Eight columns between paddings of 24. Icon 8 falls in column 0 of the second row, right under
  // icon 0. The rows cover 18 to 90 and 110 to 182, which leaves 18 free at the bottom of the
  // card.
  float step = (kWidth - 48) / 8;
  for (size_t i = 0; i < kIcons.size(); ++i) {
    Node& icon = card.AddChild(kIcons[i]);
    float x = 24 + (i % 8) * step + (step - 72) / 2;
    icon.SetRect({x, i < 8 ? 18.0f : 110.0f, 72, 72});
    // Every fifth icon is tinted to show that pictures take a colour: "home", "back", "play" and
    // "lock".
    icon.AddComponent<Engine::Image>(std::string("pictures/") + kIcons[i] + ".svg",
                                     i % 5 == 0 ? Theme::Tide : Theme::Ink);
  }
}

// The two flags give three looks: filled, outlined, and bare text when both are false. The caption
// is white on a filled button and Tide otherwise.
Engine::Button& AddButton(Node& root, const std::string& name, Rect rect, const std::string& text,
                          bool filled, bool bordered) {
  Node& node = root.AddChild(name);
  node.SetRect(rect);
  auto& panel =
      node.AddComponent<Engine::Panel>(filled ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  // The bare text button keeps its panel but with a fill of alpha 0, so only the caption shows.
  if (!filled && !bordered) panel.SetFill(Engine::WithAlpha(Theme::Surface, 0));
  if (bordered) panel.SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  Node& caption = node.AddChild("text");
  caption.Stretch();
  auto& label =
      caption.AddComponent<Engine::Label>(text, Theme::Label, filled ? Theme::White : Theme::Tide);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  return button;
}

void BuildButtons(Node& root, GalleryView& view) {
  // Two columns with one gap between them; the right one starts at kMargin + half + L and ends
  // exactly at the right margin.
  float half = (kWidth - Theme::Space::L) / 2;
  view.primaryButton =
      &AddButton(root, "primaryButton", {kMargin, 806, half, 136}, "Primary", true, false);
  view.secondaryButton =
      &AddButton(root, "secondaryButton", {kMargin + half + Theme::Space::L, 806, half, 136},
                 "Secondary", false, true);
  view.textButton =
      &AddButton(root, "textButton", {kMargin, 966, half, 120}, "Text button", false, false);
  // This button is not stored in the view, as it is only there to show the disabled look.
  AddButton(root, "disabledButton", {kMargin + half + Theme::Space::L, 966, half, 120}, "Disabled",
            true, false)
      .SetInteractable(false);
  // The same label is later given to GalleryOverlays, so the dialog's answers appear here too.
  view.status = &AddLabel(root, "status", {kMargin, 1100, kWidth, 48}, "Nothing tapped yet",
                          Theme::Label, Theme::InkSoft);
}

void BuildTyping(Node& root) {
  Node& field = root.AddChild("typingField");
  field.SetRect({kMargin, 1172, kWidth, 120});
  auto& typing = field.AddComponent<GalleryTypingField>();
  Node& text = field.AddChild("text");
  text.Stretch(36);
  typing.text = &text.AddComponent<Engine::Label>(GalleryTypingField::kPlaceholder, Theme::Body,
                                                  Theme::InkFaint);
  // One line, centred vertically and cut with an ellipsis, so long typing cannot grow out of the
  // field.
  typing.text->SetVerticalAlignment(Engine::VerticalAlign::Middle);
  typing.text->SetWrap(false);
  typing.text->SetEllipsis(true);
}

void BuildDragPad(Node& root) {
  Node& track = root.AddChild("dragPad");
  track.SetRect({kMargin, 1316, kWidth, 120});
  track.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Pill);
  auto& pad = track.AddComponent<GalleryDragPad>();
  // The caption's box stops 48 short of the track's right end, and the text is aligned to that
  // end, away from where the knob starts.
  pad.caption = &AddLabel(track, "dragStatus", {0, 0, kWidth - 48, 120}, "Drag the knob",
                          Theme::Label, Theme::Tide);
  pad.caption->SetAlignment(Engine::TextAlign::End);
  pad.caption->SetVerticalAlignment(Engine::VerticalAlign::Middle);
  Node& knob = track.AddChild("dragKnob");
  // A knob of 104 in a track of 120 leaves 8 above and below. Its x of 0 must match the pad's
  // initial offset, and the pad keeps this y when it moves the knob.
  knob.SetRect({0, 8, 104, 104});
  knob.AddComponent<Engine::Panel>(Theme::Sea, Theme::Radius::Pill).SetShadow(Theme::CardShadow);
  pad.knob = &knob;
}

// The statistics card's look: a white smoothed line over a soft fill on Tide, a few days named
// under it and no y labels.
void BuildChart(Node& root) {
  Node& card = AddCard(root, "chartCard", {kMargin, 1468, kWidth, 236}, Theme::Tide);
  AddLabel(card, "chartTitle", {48, 20, 600, 48}, "This week", Theme::Label, Theme::White);
  Node& chart = card.AddChild("chart");
  // The chart starts where the title ends, at 68, and stops at 224, which leaves 12 below it in
  // the card.
  chart.SetRect({48, 68, kWidth - 96, 156});
  auto& lineChart = chart.AddComponent<Engine::LineChart>();
  Engine::LineDataSet week;
  week.entries = {{0, 1}, {1, 2.2f}, {2, 1.6f}, {3, 2.8f}, {4, 2.4f}, {5, 3.4f}, {6, 3}};
  week.lineColor = Theme::White;
  week.drawFilled = true;
  week.cubicBezier = true;
  // The set is moved into the chart, so its options have to be complete before this call.
  lineChart.AddDataSet(std::move(week));
  // One label for each x from 0 to 6. The empty ones hold their places, so that "Thu" stays at 3
  // and "Sun" at 6.
  lineChart.SetXLabels({"Mon", "", "", "Thu", "", "", "Sun"});
}

void BuildDock(Node& root) {
  Node& dock = root.AddChild("dock");
  // Both anchors lie on the bottom edge and the pivot is at the bottom, so the dock spans the full
  // width and rises from there by its height. The width of 0 adds nothing to the stretched width.
  dock.SetAnchors({0, 1}, {1, 1});
  dock.SetPivot({0, 1});
  dock.SetSize({0, Theme::DockHeight});
  dock.AddComponent<Engine::Panel>(Theme::Surface);
  Node& hairline = dock.AddChild("hairline");
  hairline.SetAnchors({0, 0}, {1, 0});
  hairline.SetSize({0, 2});
  hairline.AddComponent<Engine::Panel>(Theme::Border);
  // The first text of each pair names the node and its picture, and the second is the caption
  // shown.
  const std::array<std::pair<const char*, const char*>, 5> items = {{{"home", "Home"},
                                                                     {"statistics", "Statistics"},
                                                                     {"activities", "Activities"},
                                                                     {"journal", "Journal"},
                                                                     {"more", "More"}}};
  // The tabs share the full 1080 without margins: five tabs of 216, the third starting at 432.
  float step = 1080.0f / items.size();
  for (size_t i = 0; i < items.size(); ++i) {
    Node& item = dock.AddChild(std::string(items[i].first) + "Tab");
    item.SetRect({i * step, 0, step, Theme::DockHeight});
    // The first tab is drawn as the selected one; the others are faded.
    item.SetAlpha(i == 0 ? 1 : Theme::InactiveDockAlpha);
    Node& icon = item.AddChild("icon");
    icon.SetRect({(step - Theme::DockIconSize) / 2, 32, Theme::DockIconSize, Theme::DockIconSize});
    icon.AddComponent<Engine::Image>(std::string("pictures/") + items[i].first + ".svg",
                                     Theme::Ink);
    auto& caption = AddLabel(item, "caption", {0, 116, step, 44}, items[i].second, Theme::Caption);
    caption.SetAlignment(Engine::TextAlign::Center);
    caption.SetWrap(false);
  }
}

}  // namespace

void GalleryScene::Build(Node& root) {
  Node& view = root.AddChild("GalleryView");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  // Created before the sections because BuildButtons writes its button pointers into it.
  auto& gallery = view.AddComponent<GalleryView>();
  AddLabel(view, "galleryTitle", {kMargin, 40, kWidth, 80}, "Gallery", Theme::Title);
  BuildTypeCard(view);
  BuildPalette(view);
  BuildIcons(view);
  BuildButtons(view, gallery);
  BuildTyping(view);
  BuildDragPad(view);
  BuildChart(view);
  BuildDock(view);
  GalleryOverlays::Build(view, gallery.status);
  GalleryWidgets::Build(view);
}

void GalleryScene::Register() { Engine::SceneRegistry::Register(kName, Build); }

}  // namespace Application::Core::View::Screens::Gallery
