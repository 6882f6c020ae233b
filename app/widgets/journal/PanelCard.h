#pragma once

#include <string>

#include "platform/engine/Button.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

// The pieces the journal and statistics cards share: a Surface card with the design's radius
// and shadow, a Heading title row, a Tide text button at the right of that row, and a primary
// pill button. Texts are localisation keys; their labels follow language changes.
class PanelCard {
 public:
  static constexpr float kTitleHeight = 58;
  // The title row's height at the current text size: one Heading line at the default size, room
  // for two lines once the text is larger, so a long title wraps instead of being cut.
  static float TitleHeight();

  // A card of `height` as the last child of `parent`, as wide as the parent lays it out.
  static Engine::Node& Build(Engine::Node& parent, const std::string& name, float height);
  // The card's Heading at its top-left, leaving `rightSpace` for a button beside it.
  static Engine::Node& Title(Engine::Node& card, const std::string& key, float rightSpace = 0);
  // A text button at the right end of the title row ("more").
  static Engine::Button& TitleButton(Engine::Node& card, const std::string& name,
                                     const std::string& key);
  // A primary pill button across the card at `top`.
  static Engine::Button& PrimaryButton(Engine::Node& card, const std::string& name,
                                       const std::string& key, float top);
  // The height Text() needs for `key` across a card built in `parent`: `designed`, or more
  // where the words take more lines (larger text, a longer language).
  static float TextHeight(const Engine::Node& parent, const std::string& key, float designed);
  // A text of `key` in `style` at `top`, across the card.
  static Engine::Node& Text(Engine::Node& card, const std::string& name, const std::string& key,
                            float top, float height);
};

}  // namespace Application::Core::View::Widgets::Journal
