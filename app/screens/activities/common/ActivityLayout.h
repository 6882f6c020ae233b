#pragma once

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities {

class BackButton;
class RandomActivityButton;

// The frame every activity screen shares: a calm full-bleed background, the back arrow at the
// top left ("backButton", BackButton) and "try another" at the top right ("randomButton",
// RandomActivityButton), and the presence that feeds the urge check. The activity goes below
// kContentTop.
//
//   Engine::Node& view = ActivityLayout::Screen(root, "BreathView", "Breath");
class ActivityLayout {
 public:
  static constexpr float kTopBar = 96;
  static constexpr float kContentTop =
      kTopBar + Engine::Theme::MinTouchTarget + Engine::Theme::Space::L;

  // Adds the screen's root under `root`, named `viewName`, with both buttons.
  static Engine::Node& Screen(Engine::Node& root, const std::string& viewName,
                              const std::string& activityId);
  // How much taller Text() is at the current text size than at the designed one; what sits
  // under a text moves down by this much.
  static float Growth(Engine::Theme::TextStyle style, int lines = 1);
  // A line of text across the screen at `top`, centred: instructions, prompts, feedback.
  static Engine::Node& Text(Engine::Node& view, const std::string& name, float top,
                            Engine::Theme::TextStyle style,
                            Engine::Color color = Engine::Theme::Ink, int lines = 1);
  // A primary pill button centred at `top` with a localised caption.
  static Engine::Button& PrimaryButton(Engine::Node& view, const std::string& name, float top,
                                       const std::string& key, float width = 560);
  // The one-line word of praise ("greatText") a game shows when it is won, at `top`, in Title
  // type and Sea deep, localised from `key`.
  static Engine::Node& Praise(Engine::Node& view, float top, const std::string& key);
  // A Surface card centred horizontally at `top`.
  static Engine::Node& Card(Engine::Node& view, const std::string& name, float top,
                            Engine::Vec2 size);
};

}  // namespace Application::Core::View::Screens::Activities
