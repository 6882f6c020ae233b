/*
 * Builds the dock's nodes from one table of five rows, and answers from the same table which
 * pictures it uses and which screen ids it serves. Build makes the bar, then one button per row at
 * an equal share of the width, then the dock component, whose fields it fills by row position. Row
 * order in kEntries therefore decides both the order on the bar and which button ends up in which
 * field. AddToPlaceholder is the guarded way in: it checks the screen id before it builds.
 */
#include "app/widgets/dock/WidgetDockLayout.h"

#include <array>

#include "app/meta/shared/ButtonFeedback.h"
#include "app/widgets/dock/WidgetDockButtonView.h"
#include "app/widgets/dock/WidgetDockView.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Dock {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;
using Morvane::Localizations::TextFormat;

constexpr float kHairline = 2;
constexpr float kIconTop = 30;
// The caption starts one XS gap under the icon's lower edge, so changing kIconTop or the icon size
// moves it along.
constexpr float kCaptionTop = kIconTop + Theme::DockIconSize + Theme::Space::XS;
constexpr float kCaptionHeight = 44;

struct Entry {
  const char* node;
  const char* screenId;
  const char* scenePrefix;
  const char* icon;
  const char* captionKey;
};

// Left to right on the bar. Build reads the rows by index: with the activities and journal rows
// swapped here alone, tapping the journal entry would open activities.
constexpr std::array<Entry, 5> kEntries{{
    {"homeButton", "home", "Home", "pictures/home.svg", "dock_home"},
    {"analyticsButton", "statistics", "Statistics", "pictures/statistics.svg", "dock_statistics"},
    {"activitiesButton", "activities", "Activities", "pictures/activities.svg", "dock_activities"},
    {"journalButton", "journal", "Journal", "pictures/journal.svg", "dock_journal"},
    {"moreButton", "settings", "Settings", "pictures/more.svg", "dock_more"},
}};

Engine::Node& AddBar(Engine::Node& screen) {
  Engine::Node& bar = screen.AddChild("WidgetDockView");
  // In these coordinates y grows downward, so 1 is the bottom edge. The anchors span the full
  // width and the size's x of 0 adds nothing to it.
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0.5f, 1});
  bar.SetPosition({0, 0});
  bar.SetSize({0, Theme::DockHeight});
  // A panel stops pointer hits, so taps on the bar never reach the page behind it.
  bar.AddComponent<Engine::Panel>(Theme::Surface);

  Engine::Node& border = bar.AddChild("border");
  border.SetAnchors({0, 0}, {1, 0});
  border.SetPivot({0.5f, 0});
  border.SetSize({0, kHairline});
  border.AddComponent<Engine::Panel>(Theme::Border);
  return bar;
}

WidgetDockButtonView& AddEntry(Engine::Node& bar, const Entry& entry, int index) {
  // Five entries give a share of 0.2, so index 3 spans 0.6 to 0.8 of the bar at any screen width.
  const float share = 1.0f / kEntries.size();
  Engine::Node& node = bar.AddChild(entry.node);
  node.SetAnchors({share * index, 0}, {share * (index + 1), 1});
  node.SetSize({0, 0});
  auto& button = node.AddComponent<Engine::Button>();
  node.AddComponent<Meta::Shared::ButtonFeedback>();

  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0});
  icon.SetPivot({0.5f, 0});
  icon.SetPosition({0, kIconTop});
  icon.SetSize({Theme::DockIconSize, Theme::DockIconSize});
  icon.AddComponent<Engine::Image>(entry.icon);

  Engine::Node& caption = node.AddChild("caption");
  caption.SetAnchors({0, 0}, {1, 0});
  caption.SetPivot({0.5f, 0});
  caption.SetPosition({0, kCaptionTop});
  // The negative width makes the caption XS narrower than its entry, half on each side, so
  // neighbouring captions never touch.
  caption.SetSize({-Theme::Space::XS, kCaptionHeight});
  auto& label = caption.AddComponent<Engine::Label>("", Theme::Caption, Theme::InkSoft);
  label.SetAlignment(Engine::TextAlign::Center);
  // The caption has room for a fixed height only, so a long translation is cut with an ellipsis
  // instead of wrapping.
  label.SetWrap(false);
  label.SetEllipsis(true);
  caption.AddComponent<Localizable>(entry.captionKey, TextFormat::Title);

  auto& view = node.AddComponent<WidgetDockButtonView>();
  view.scenePrefix = entry.scenePrefix;
  view.button = &button;
  view.icon = &icon;
  view.caption = &label;
  return view;
}

}  // namespace

WidgetDockView& WidgetDockLayout::Build(Engine::Node& screen) {
  Engine::Node& bar = AddBar(screen);
  std::array<WidgetDockButtonView*, kEntries.size()> entries{};
  for (size_t i = 0; i < kEntries.size(); ++i)
    entries[i] = &AddEntry(bar, kEntries[i], static_cast<int>(i));
  auto& dock = bar.AddComponent<WidgetDockView>();
  // The indices are the rows of kEntries; row 1 is the statistics screen, held in the field called
  // analyticsButton.
  dock.homeButton = entries[0];
  dock.analyticsButton = entries[1];
  dock.activitiesButton = entries[2];
  dock.journalButton = entries[3];
  dock.moreButton = entries[4];
  return dock;
}

std::vector<std::string> WidgetDockLayout::Pictures() {
  std::vector<std::string> pictures;
  for (const Entry& entry : kEntries) pictures.emplace_back(entry.icon);
  return pictures;
}

bool WidgetDockLayout::IsDockScreen(const std::string& screenId) {
  for (const Entry& entry : kEntries) {
    // The match is exact and case-sensitive: "home" is found, while the scene prefix "Home" is
    // not.
    if (screenId == entry.screenId) return true;
  }
  return false;
}

void WidgetDockLayout::AddToPlaceholder(Engine::Node& view, const std::string& screenId) {
  if (!IsDockScreen(screenId)) return;
  // The back button is optional; without one the dock is still added.
  if (Engine::Node* back = view.Find("backButton")) {
    // This replaces the old position, x included, and the negative y puts the button DockHeight
    // plus XXXL above its anchor.
    back->SetPosition({0, -(Theme::DockHeight + Theme::Space::XXXL)});
  }
  Build(view);
}

}  // namespace Application::Core::View::Widgets::Dock
