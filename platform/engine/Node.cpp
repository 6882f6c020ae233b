/*
 * Keeps the ownership tree of nodes, finds nodes by path, and works out where each one lies on the
 * canvas. A parent holds its children by unique_ptr and each child points back through parent_, so
 * moving, reordering or deleting a node means editing the parent's list. Structure and activity
 * changes go through Lifecycle, which runs the component hooks. Geometry is not stored: sizes and
 * transforms are recomputed through the parent chain on request. Scale, rotation and alpha changes
 * redraw just the affected area when the subtree is small; other changes request a whole redraw.
 */
#include "platform/engine/Node.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Redraw.h"
#include "platform/engine/Stage.h"

namespace Engine {

Node::Node(std::string name) : name_(std::move(name)) {}

// Runs while children_ and components_ still exist, so the walk sees the whole subtree. Each
// child's own destructor walks again afterwards and skips components already marked destroyed.
Node::~Node() {
  // Nodes deleted with their owner (a stage going away, a test's local tree) still get their
  // OnHide/OnDestroy, so no subscription outlives its component.
  Lifecycle::Destroy(*this);
}

// The stage root's name is left out: a node "Play" in "Menu" directly under the root gives
// "Menu/Play".
std::string Node::Path() const {
  if (!parent_ || parent_->isStageRoot_) return name_;
  return parent_->Path() + "/" + name_;
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

// Takes ownership of a child that must not be null. No hook runs here; TreeChanged() makes the
// next Lifecycle::Start() walk the tree and create or show what is new.
Node& Node::AddChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  Lifecycle::TreeChanged();
  Changed();
  return *children_.back();
}

void Node::SetParent(Node& newParent) {
  // A node without a parent is not held by any list that could hand it over, and moving a node
  // under itself or its own descendant would make a cycle.
  if (!parent_ || parent_ == &newParent || newParent.IsDescendantOf(*this) || &newParent == this)
    return;
  bool wasActive = ActiveInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out of the slot before the erase; otherwise erasing would delete this node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  newParent.AddChild(std::move(self));
  bool nowActive = ActiveInHierarchy();
  // Hooks run only after the move, when the parent chain gives the new answer. Show() handles
  // created components; the others wait for Start().
  if (wasActive && !nowActive) Lifecycle::Hide(*this);
  if (!wasActive && nowActive && IsLive()) Lifecycle::Show(*this);
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  size_t current = SiblingIndex();
  // The list holds at least this node, so size() - 1 cannot wrap. The index is the final position:
  // moving A to 2 in A B C D first leaves B C D, then gives B C A D.
  index = std::min(index, siblings.size() - 1);
  if (index == current) return;
  std::unique_ptr<Node> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  Lifecycle::TreeChanged();
  Changed();
}

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  // Zero also stands for a node without a parent, so it does not prove the node is a first child.
  return 0;
}

namespace {

// The parts are views into the caller's text, which must outlive them. Empty parts are dropped, so
// "/a//b/" gives "a" and "b".
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

}  // namespace

Node* Node::Find(std::string_view path, bool activeOnly) const {
  auto parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  return FindSuffix(parts, activeOnly);
}

// Compares from the last part upwards through the parents, which may lead above the node where the
// search began.
bool Node::EndsWith(const std::vector<std::string_view>& parts) const {
  const Node* node = this;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!node || node->isStageRoot_ || node->name_ != parts[i]) return false;
    node = node->parent_;
  }
  return true;
}

// Depth first in sibling order, so the first match wins. A skipped child hides its whole subtree;
// activeOnly tests the children on the way down, not this node or its ancestors.
Node* Node::FindSuffix(const std::vector<std::string_view>& parts, bool activeOnly) const {
  for (const auto& child : children_) {
    if (child->destroyPending_ || (activeOnly && !child->active_)) continue;
    if (child->EndsWith(parts)) return child.get();
    if (Node* found = child->FindSuffix(parts, activeOnly)) return found;
  }
  return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

void Node::Destroy() {
  if (destroyPending_) return;
  Stage* stage = Stage::Current();
  // Set before any hook runs, so a nested Destroy() returns at once and ActiveInHierarchy() is
  // already false for the subtree.
  destroyPending_ = true;
  Lifecycle::TreeChanged();
  Changed();
  // During a frame a live node stays allocated until the frame ends, since code further up the
  // call stack may still be using it.
  if (stage && stage->InFrame() && IsLive()) {
    stage->DestroyAtEndOfFrame(*this);
    return;
  }
  Lifecycle::Destroy(*this);
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Looked up after the hooks, which may have changed the sibling list. Nothing may touch this
  // node after the erase.
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  if (it != siblings.end()) siblings.erase(it);  // deletes this node
}

void Node::AttachComponent(std::unique_ptr<Component> component, Element* element) {
  component->node_ = this;
  components_.push_back(std::move(component));
  Lifecycle::TreeChanged();
  if (element) elements_.push_back(element);
  Changed();
}

// Under an inactive ancestor both answers are false, so only the flag changes and no hook runs.
void Node::SetActive(bool active) {
  if (active_ == active) return;
  bool wasActive = ActiveInHierarchy();
  active_ = active;
  Lifecycle::TreeChanged();
  bool nowActive = ActiveInHierarchy();
  Changed();
  if (wasActive && !nowActive) Lifecycle::Hide(*this);
  if (!wasActive && nowActive && IsLive()) Lifecycle::Show(*this);
}

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->active_ || node->destroyPending_) return false;
  }
  return true;
}

bool Node::IsLive() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  return node->isStageRoot_;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Changed();
}

void Node::SetPosition(Vec2 position) {
  if (position_ == position) return;
  position_ = position;
  Changed();
}

void Node::SetSize(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  Changed();
}

void Node::SetRect(Rect rect) {
  anchorMin_ = anchorMax_ = pivot_ = {0, 0};
  position_ = rect.Min();
  size_ = rect.Size();
  Changed();
}

// The negative size takes the inset off both sides: inset 10 in a 200 by 100 parent gives 180 by
// 80, centred by the middle pivot.
void Node::Stretch(float inset) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  position_ = {0, 0};
  size_ = {-2 * inset, -2 * inset};
  Changed();
}

void Node::SetScale(Vec2 scale) {
  if (scale_ == scale) return;
  // Must be taken before the field changes, or the old pixels' area is lost.
  std::optional<Rect> before = DrawnBounds();
  scale_ = scale;
  ChangedInPlace(before);
}

void Node::SetRotation(float degrees) {
  if (rotation_ == degrees) return;
  std::optional<Rect> before = DrawnBounds();
  rotation_ = degrees;
  ChangedInPlace(before);
}

Vec2 Node::RectSize() const {
  Vec2 parentSize = parent_ ? parent_->RectSize() : Vec2{0, 0};
  return (anchorMax_ - anchorMin_) * parentSize + size_;
}

// The pivot is the local origin, so rotation and scale turn around it: size 100 by 40 with a
// middle pivot gives {-50, -20, 100, 40}.
Rect Node::LocalRect() const {
  Vec2 size = RectSize();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Affine Node::LocalToParent() const {
  Vec2 pivotInParent = position_;
  if (parent_) {
    Rect parentRect = parent_->LocalRect();
    // The point between the two anchors that matches the pivot: anchors 0 to 1 with pivot 0.25
    // give a quarter of the parent's size, from which position_ is the offset.
    Vec2 anchorAtPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    pivotInParent = parentRect.Min() + anchorAtPivot * parentRect.Size() + position_;
  }
  Affine result = Affine::Translate(pivotInParent.x, pivotInParent.y);
  if (rotation_ != 0) result = result * Affine::Rotate(rotation_ * std::numbers::pi / 180.0);
  if (scale_.x != 1 || scale_.y != 1) result = result * Affine::Scale(scale_.x, scale_.y);
  return result;
}

Affine Node::LocalToCanvas() const {
  Affine result = LocalToParent();
  for (const Node* node = parent_; node; node = node->parent_)
    result = node->LocalToParent() * result;
  return result;
}

Rect Node::CanvasBounds() const {
  Affine toCanvas = LocalToCanvas();
  Rect local = LocalRect();
  Vec2 corners[] = {toCanvas.Apply(local.Min()), toCanvas.Apply({local.Right(), local.y}),
                    toCanvas.Apply({local.x, local.Bottom()}),
                    toCanvas.Apply({local.Right(), local.Bottom()})};
  // Rotation can make any corner the outermost one, so all four are compared.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (Vec2 c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Node::SetAlpha(float alpha) {
  // Clamped before the comparison, so setting 1.5 on an opaque node counts as no change.
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha_ == alpha) return;
  std::optional<Rect> before = DrawnBounds();
  alpha_ = alpha;
  ChangedInPlace(before);
}

float Node::HierarchyAlpha() const {
  float alpha = 1;
  for (const Node* node = this; node; node = node->parent_) alpha *= node->alpha_;
  return alpha;
}

void Node::SetClipChildren(bool clip) {
  clip_ = clip;
  Changed();
}

void Node::Changed() const { Redraw::Request(); }

namespace {

// The renderer draws an element whose rectangle plus this much (local units) reaches the visible
// area, so no element may draw further out; a subtree's pixels lie within these bounds.
constexpr float kOverhang = 96;
// Past this many nodes a subtree's change simply redraws the frame.
constexpr int kMostNodesForAnArea = 64;

Rect Union(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

Rect Transformed(const Affine& toCanvas, const Rect& local) {
  Vec2 corners[] = {toCanvas.Apply(local.Min()), toCanvas.Apply({local.Right(), local.y}),
                    toCanvas.Apply({local.x, local.Bottom()}),
                    toCanvas.Apply({local.Right(), local.Bottom()})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (Vec2 c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// The budget is shared by the whole walk: 64 nodes pass and the 65th returns false, leaving bounds
// incomplete for the caller to discard.
bool AddDrawnBounds(const Node& node, const Affine& toCanvas, Rect& bounds, int& budget) {
  if (--budget < 0) return false;
  Rect local = node.LocalRect();
  bounds = Union(
      bounds, Transformed(toCanvas, {local.x - kOverhang, local.y - kOverhang,
                                     local.width + 2 * kOverhang, local.height + 2 * kOverhang}));
  for (const auto& child : node.Children()) {
    if (!AddDrawnBounds(*child, toCanvas * child->LocalToParent(), bounds, budget)) return false;
  }
  return true;
}

}  // namespace

std::optional<Rect> Node::DrawnBounds() const {
  Affine toCanvas = LocalToCanvas();
  Rect bounds = Transformed(toCanvas, LocalRect());
  int budget = kMostNodesForAnArea;
  if (!AddDrawnBounds(*this, toCanvas, bounds, budget)) return std::nullopt;
  return bounds;
}

// Both areas are requested because a shrinking or turning node uncovers pixels outside its new
// bounds. When either is unknown, the whole frame is redrawn.
void Node::ChangedInPlace(const std::optional<Rect>& before) const {
  std::optional<Rect> after = before ? DrawnBounds() : std::nullopt;
  if (!before || !after) {
    Changed();
    return;
  }
  Redraw::RequestArea(*before);
  Redraw::RequestArea(*after);
}

}  // namespace Engine
