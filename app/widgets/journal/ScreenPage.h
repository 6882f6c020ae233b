#pragma once

#include <string>

#include "platform/engine/Button.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// The frame the journal, journal share and statistics screens share: a Background screen node,
// a Title at the top with a round icon button at one end, and a scrolling column of cards below
// it that stops `bottomSpace` above the bottom edge (the dock, or nothing).
class ScreenPage {
 public:
  static constexpr float kTopBar = 72;
  static constexpr float kTitleHeight = 120;
  // How far a top-bar title follows the text size.
  static constexpr float kTitleScaleLimit = 1.0f;

  // The screen's root node, named after its component.
  static Engine::Node& Build(Engine::Node& root, const std::string& name);
  // The title, leaving room for a button at the left when `roomLeft` and at the right always.
  static Engine::Node& Title(Engine::Node& view, const std::string& key, bool roomLeft);
  // An icon button in the title row: at the left (anchorX 0) or right (1).
  static Engine::Button& IconButton(Engine::Node& view, const std::string& name,
                                    const std::string& picture, float anchorX);
  // The scrolling column under the title; cards added to the returned node stack with the
  // spacing between cards.
  static Engine::Node& Column(Engine::Node& view, float bottomSpace);
};

}  // namespace Application::Core::View::Widgets::Journal
