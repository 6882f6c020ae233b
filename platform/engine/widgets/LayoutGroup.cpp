/*
 * Drives one arrangement from start to end: collect the children that take part, let the subclass
 * place them inside the padding, then resize the node to the content if asked. Update goes through
 * Refresh, which skips the work when nothing has changed, while Arrange always does it. Subclasses
 * use MeasureChild and Place, and MeasureChild arranges nested groups before reading their size,
 * so sizes flow from the innermost group outwards.
 */
#include "platform/engine/widgets/LayoutGroup.h"

#include "core/reactivex/MainThread.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Node.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/widgets/LayoutElement.h"

namespace Engine {

using Morvane::Reactivex::MainThread;

void LayoutGroup::SetPadding(Insets padding) {
  padding_ = padding;
  arrangedFrame_ = -1;
}

void LayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  arrangedFrame_ = -1;
}

void LayoutGroup::SetFitWidth(bool fit) {
  fitWidth_ = fit;
  arrangedFrame_ = -1;
}

void LayoutGroup::SetFitHeight(bool fit) {
  fitHeight_ = fit;
  arrangedFrame_ = -1;
}

// Inactive, destroyed and ignoreLayout children are dropped here, so they take neither room nor
// spacing in any subclass.
std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> children;
  for (const auto& child : GetNode().Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    const auto* element = child->GetComponent<LayoutElement>();
    if (element && element->ignoreLayout) continue;
    children.push_back(child.get());
  }
  return children;
}

void LayoutGroup::Arrange() {
  arrangedFrame_ = MainThread::FrameCount();
  // Taken before placing: when placing changes something, the next frame arranges once more and
  // finds everything where it was.
  arrangedGeneration_ = Redraw::Generation();
  arrangedChanges_ = Lifecycle::Changes();
  // This is the size before Fit, so children are placed against the old rectangle even when the
  // node is resized afterwards.
  Vec2 size = GetNode().RectSize();
  Rect inner{padding_.left, padding_.top, size.x - padding_.left - padding_.right,
             size.y - padding_.top - padding_.bottom};
  Vec2 content = ArrangeChildren(LaidOutChildren(), inner);
  Fit(content);
}

void LayoutGroup::Refresh() {
  if (arrangedFrame_ == MainThread::FrameCount()) return;
  if (arrangedGeneration_ == Redraw::Generation() && arrangedChanges_ == Lifecycle::Changes())
    return;
  Arrange();
}

void LayoutGroup::Fit(Vec2 content) {
  if (!fitWidth_ && !fitHeight_) return;
  Node& node = GetNode();
  Vec2 now = node.RectSize();
  Vec2 wanted{content.x + padding_.left + padding_.right,
              content.y + padding_.top + padding_.bottom};
  // Only the difference is added, which keeps any offset between the size delta and the real size:
  // a delta of -20 on a node 100 wide that needs 130 becomes 10.
  Vec2 delta = node.SizeDelta();
  if (fitWidth_) delta.x += wanted.x - now.x;
  if (fitHeight_) delta.y += wanted.y - now.y;
  node.SetSize(delta);
}

// With a width given, the child is first resized to it so that a nested group arranges at that
// width. This can leave the child at the origin, so the caller must Place it afterwards. A
// LayoutElement has the last word on the size.
Vec2 LayoutGroup::MeasureChild(Node& child, const float* width) {
  if (width) {
    Vec2 size = child.RectSize();
    if (size.x != *width) Place(child, {0, 0, *width, size.y});
  }
  if (auto* group = child.GetComponent<LayoutGroup>()) group->Arrange();
  Vec2 size = child.RectSize();
  if (const auto* element = child.GetComponent<LayoutElement>())
    size = element->Preferred(size, width);
  return size;
}

void LayoutGroup::Place(Node& child, Rect rect) {
  if (child.AnchorMin() != Vec2{0, 0} || child.AnchorMax() != Vec2{0, 0})
    child.SetAnchors({0, 0}, {0, 0});
  child.SetSize(rect.Size());
  Vec2 pivot = child.Pivot();
  // The position refers to the pivot, not the corner: a child 80 wide at x 10 with pivot 0.5 is
  // positioned at 50.
  child.SetPosition({rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height});
}

}  // namespace Engine
