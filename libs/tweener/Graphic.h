#pragma once

#include <vector>

#include "core/color/Color.h"

namespace Engine {
class Element;
class Node;
}  // namespace Engine

namespace Morvane::Reactivex::Tweener {

// The colour of one drawable element, whatever its kind: a panel's fill, a caption's colour or a
// picture's tint. A picture without a tint has no colour to change and is not a graphic; fade it
// through its node's group alpha instead.
class Graphic {
 public:
  // The graphics among the elements of `node` itself (not its children).
  static std::vector<Graphic> On(const Engine::Node& node);

  Utils::Color GetColor() const;
  void SetColor(Utils::Color color) const;

 private:
  explicit Graphic(Engine::Element* element) : element_(element) {}

  Engine::Element* element_;
};

}  // namespace Morvane::Reactivex::Tweener
