#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Draw {

// The mark stamped while painting: a round dot of the template's size in the colour in use.
// Marks are not joined, so a fast stroke leaves separate dots.
struct PaintboxTrace {
  float size = 28;
  std::string picture = "pictures/dot.svg";

  // Adds a mark inside `canvas` at the canvas point `pointer` (canvas units), tinted `color`,
  // on top of the marks before it.
  static Engine::Node& Create(const PaintboxTrace& trace, Engine::Node& canvas, Engine::Color color,
                              Engine::Vec2 pointer);
};

}  // namespace Application::Core::View::Screens::Activities::Draw
