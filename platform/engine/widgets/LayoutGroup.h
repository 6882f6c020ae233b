#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace Engine {

class Node;

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Symmetric(float sideways, float upDown) {
    return {sideways, upDown, sideways, upDown};
  }
};

// Where children sit along an axis; Stretch makes them as wide (or tall) as the group's inside.
enum class LayoutAlign { Start, Center, End, Stretch };

// The base of the layout groups: it places its node's active children inside the node's
// rectangle less the padding, once per frame (and when created), and can grow or shrink the node
// to fit them, so a group can be a scroll view's content or a chip that fits its caption.
//
// A child's size is its own laid-out size, unless it carries a LayoutElement, or is itself a
// fitting group, which is arranged first at the width it is given. Children are placed as plain
// rectangles from the group's top-left corner; their pivot, scale and rotation are kept, so a
// chip may still grow from its centre while it is tapped.
class LayoutGroup : public Component {
 public:
  void SetPadding(Insets padding);
  Insets Padding() const { return padding_; }
  // The gap between neighbours (for grids and flows, between columns; see SetLineSpacing there).
  void SetSpacing(float spacing);
  float Spacing() const { return spacing_; }
  // Resize the node so its width (height) is exactly what the children need.
  void SetFitWidth(bool fit);
  void SetFitHeight(bool fit);

  // Places the children now.
  void Arrange();
  // Arranges unless that already happened in this frame (a parent group or a scroll view may
  // have done it before this group's own Update), or nothing visible and no node or component
  // has changed since the last arrangement, so an idle screen does not lay itself out again.
  void Refresh();

  // The size a child takes when laid out with `width` (no width: its own), arranging its own
  // group first so nested fitting groups report their real size.
  static Vec2 MeasureChild(Node& child, const float* width);
  // Sets a child's rectangle in the parent's top-left-based space, keeping its pivot.
  static void Place(Node& child, Rect rect);

 protected:
  void OnCreate() override { Arrange(); }
  void Update(float) override { Refresh(); }

  // Places `children` inside `inner` (the rectangle less padding, from the node's top-left) and
  // returns the size they take.
  virtual Vec2 ArrangeChildren(const std::vector<Node*>& children, Rect inner) = 0;
  bool FitsWidth() const { return fitWidth_; }
  bool FitsHeight() const { return fitHeight_; }

 private:
  std::vector<Node*> LaidOutChildren() const;
  void Fit(Vec2 content);

  Insets padding_;
  float spacing_ = 0;
  bool fitWidth_ = false;
  bool fitHeight_ = false;
  int64_t arrangedFrame_ = -1;
  // What was visible when the children were last placed: Redraw's generation and Lifecycle's
  // changes.
  unsigned long arrangedGeneration_ = 0;
  unsigned long arrangedChanges_ = 0;
};

}  // namespace Engine
