#pragma once

#include <optional>

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/Theme.h"

namespace Engine {

// A filled rounded rectangle over the node's rectangle: cards, buttons, backdrops, chips. An
// optional border is drawn inside the edge and an optional soft shadow beneath it. A radius of
// Theme::Radius::Pill (or anything above half the height) gives a pill.
class Panel : public Element {
 public:
  Panel() = default;
  explicit Panel(Color fill, float radius = 0) : fill_(fill), radius_(radius) {}

  Color Fill() const { return fill_; }
  void SetFill(Color fill);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  void SetBorder(Color color, float width = Theme::BorderWidth);
  void ClearBorder();
  void SetShadow(std::optional<Theme::Shadow> shadow);

  void Draw(Painter& painter) override;

 private:
  Color fill_ = Theme::Surface;
  float radius_ = 0;
  std::optional<Color> borderColor_;
  float borderWidth_ = 0;
  std::optional<Theme::Shadow> shadow_;
};

}  // namespace Engine
