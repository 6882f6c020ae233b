#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Theme.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Learnings {

// The pieces the learnings, item and news screens share, so they look like one family: a
// Background screen, round icon buttons in a top bar, a Surface card that fits its text and a
// scrolling column.
class ContentLayout {
 public:
  static constexpr float kTopBar = 96;
  static constexpr float kBelowTopBar = kTopBar + Engine::Theme::MinTouchTarget + 24;
  static constexpr float kRoundButton = 168;

  static Engine::Node& Screen(Engine::Node& root, const char* name);
  // An icon button of touch size in the top bar, at the left or the right edge.
  static Engine::Button& TopButton(Engine::Node& view, const char* name, const char* icon,
                                   bool right);
  // A round button of kRoundButton with an icon: Tide with a white icon when primary, Surface
  // with an Ink icon otherwise. Placed by the caller.
  static Engine::Button& RoundButton(Engine::Node& parent, const char* name, const char* icon,
                                     bool primary);
  // A vertical scroll page from `top` to `bottom` units above the screen's bottom; returns its
  // column (side margins, fits its height).
  static Engine::Node& Page(Engine::Node& view, float top, float bottom = 0);
  // A Surface card in `column` whose height follows its rows.
  static Engine::Node& Card(Engine::Node& column, const char* name);
  // A label as tall as its text, optionally localised from `key`.
  static Engine::Label& Text(Engine::Node& parent, const char* name, Engine::Theme::TextStyle style,
                             Engine::Color color, const char* key = nullptr);
  // A pill button with a localised caption (primary: Tide fill, white text).
  static Engine::Button& PillButton(Engine::Node& parent, const char* name, const char* key,
                                    bool primary);
};

}  // namespace Application::Core::View::Screens::Learnings
