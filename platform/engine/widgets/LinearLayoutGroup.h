#pragma once

#include "platform/engine/widgets/LayoutGroup.h"

namespace Engine {

// Children one after another along one axis (top to bottom, or left to right), `Spacing()` apart.
// Across that axis each child is aligned by SetChildAlignment (Stretch gives them the full inside
// width or height); along it the whole row is placed by SetJustify when it does not fill the group.
class LinearLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };

  void SetChildAlignment(LayoutAlign alignment) { crossAlign_ = alignment; }
  void SetJustify(LayoutAlign justify) { justify_ = justify; }
  Axis GetAxis() const { return axis_; }

 protected:
  explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}
  Vec2 ArrangeChildren(const std::vector<Node*>& children, Rect inner) override;

 private:
  Axis axis_;
  LayoutAlign crossAlign_ = LayoutAlign::Stretch;
  LayoutAlign justify_ = LayoutAlign::Start;
};

// Top to bottom: a page of cards, a list of rows.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

// Left to right: a row of buttons, a chip fitting its caption.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {
    SetChildAlignment(LayoutAlign::Center);
  }
};

}  // namespace Engine
