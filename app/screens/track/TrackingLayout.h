#pragma once

#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Theme.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Track {

// The building blocks the check-in, custom-tag, counter and pledge screens share, so the four
// look like one family: a Background page, a back arrow at the top left, a scrolling column
// inside the side margins, localised texts that grow with their words, chip flows and buttons.
class TrackingLayout {
 public:
  // Where the column of a page with a back arrow starts.
  static constexpr float kTopBar = 96;
  static constexpr float kColumnTop =
      kTopBar + Engine::Theme::MinTouchTarget + Engine::Theme::Space::M;

  // A full-screen node named `name` on the Background colour.
  static Engine::Node& Screen(Engine::Node& root, const char* name);
  static Engine::Button& BackButton(Engine::Node& view);
  // A vertical scroll page under the back arrow; returns its column, which fits its height to
  // what it holds. `bottom` keeps room free for buttons fixed at the bottom of the screen.
  static Engine::Node& Page(Engine::Node& view, float bottom = 0);

  // A label as tall as its text at the column's width, optionally localised from `key`.
  static Engine::Label& Text(
      Engine::Node& column, const char* name, Engine::Theme::TextStyle style, Engine::Color color,
      const char* key = nullptr,
      Morvane::Localizations::TextFormat format = Morvane::Localizations::TextFormat::None);
  // Extra room above a new part of a column, on top of its spacing.
  static void Space(Engine::Node& column, float height);
  // A flow of chips as wide as the column that fits its height.
  static Engine::Node& Chips(Engine::Node& column, const char* name);

  // A pill button with a localised caption: Tide fill and white text when primary, Surface with
  // a Tide border and Tide text otherwise. Sized by the caller.
  static Engine::Button& Button(Engine::Node& parent, const char* name, const char* key,
                                bool primary);
  // A text-only Tide button, as tall as a touch target, at the full column width.
  static Engine::Button& TextButton(Engine::Node& column, const char* name, const char* key);
};

}  // namespace Application::Core::View::Screens::Track
