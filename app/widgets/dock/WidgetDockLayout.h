#pragma once

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Dock {

class WidgetDockView;

// Builds the dock along the bottom edge of a main screen: a Surface bar of Theme::DockHeight
// with a hairline top border and five entries (home, statistics, activities, journal, more),
// each an icon over a caption. Content above it should end Theme::DockHeight above the
// screen's bottom edge.
//
//   Widgets::Dock::WidgetDockLayout::Build(screenNode);
//
// Nodes: "WidgetDockView" with "homeButton", "analyticsButton", "activitiesButton",
// "journalButton" and "moreButton", each holding "icon" and "caption".
class WidgetDockLayout {
 public:
  static WidgetDockView& Build(Engine::Node& screen);

  // The dock's icons, for loading them before the first main screen needs them.
  static std::vector<std::string> Pictures();
  // Whether a screen id is one of the five screens the dock switches between.
  static bool IsDockScreen(const std::string& screenId);
  // For a stand-in screen: on the five dock screens adds the dock and lifts the stand-in's back
  // button above it; other screens are left alone.
  static void AddToPlaceholder(Engine::Node& view, const std::string& screenId);
};

}  // namespace Application::Core::View::Widgets::Dock
