#pragma once

#include <functional>
#include <string>

#include "libs/dialogs/DialogContent.h"

namespace Engine {
class Node;
}

namespace Morvane::Dialogs {

// Builds one alert on the engine's overlay layer in the app's style: a dimmed backdrop over the
// whole canvas and a centred Surface card with the title, the message and the buttons.
//
// The card's height follows its wrapped texts. Buttons share one row while every caption fits on
// one line in its half; otherwise they are stacked full width (the positive one on top) and long
// captions wrap, so no two buttons ever overlap. A message too long for the screen is cut with an
// ellipsis rather than pushing the buttons off the canvas; so is a title that runs past a few
// lines.
//
// Nodes, all direct children of the root "Dialog" so scripts can name them "Dialog/title": "card"
// (drawn first, beneath the rest), "title", "message", and "button" for one button or
// "negativeButton" and "positiveButton" for two, each with a "label".
class DialogOverlay {
 public:
  using AnswerFn = std::function<void(const std::string& pressed)>;

  // False when no stage is running.
  static bool Show(const DialogContent& content, AnswerFn onAnswer);
  // Builds the alert under `parent` (normally the overlay root) and returns its root node.
  static Engine::Node& Build(Engine::Node& parent, const DialogContent& content, AnswerFn onAnswer);
};

}  // namespace Morvane::Dialogs
