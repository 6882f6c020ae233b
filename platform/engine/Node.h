#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Affine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Element.h"
#include "platform/engine/Geometry.h"

namespace Engine {

// One object of the scene tree: a name, children, a rectangle laid out against its parent, a local
// transform, an active flag, a group alpha and a list of components.
//
// Layout works like a rect transform: the anchors pick a sub-rectangle of the parent's rectangle
// (0..1 on each axis), `size` is added to that span, and `position` offsets the pivot from its
// anchored place. With both anchors equal the size is absolute; with anchors (0,0)-(1,1) and size
// zero the node fills its parent. Canvas units, y down. Scale and rotation turn about the pivot.
//
// A node is owned by its parent. Destroy() removes it with its subtree; while a frame runs the
// removal waits until the end of that frame, so a click handler may destroy its own button.
class Node {
 public:
  explicit Node(std::string name = "");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Naming and tree
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Parent/Child/Name" from the topmost ancestor, for messages.
  std::string Path() const;
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string name);
  Node& AddChild(std::unique_ptr<Node> child);
  // Moves this node under `newParent` (as its last child), keeping its components.
  void SetParent(Node& newParent);
  void SetSiblingIndex(size_t index);
  size_t SiblingIndex() const;
  // The first descendant whose path ends with the slash-separated `path` ("card/title"),
  // depth first; with `activeOnly`, inactive subtrees are skipped. Null when none.
  Node* Find(std::string_view path, bool activeOnly = false) const;
  bool IsDescendantOf(const Node& ancestor) const;
  void Destroy();
  bool IsDestroyed() const { return destroyPending_; }

  // --- Components
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<Element*>& Elements() const { return elements_; }

  // --- Activity
  void SetActive(bool active);
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // Whether the node is in the live tree of the current stage (scene or overlay).
  bool IsLive() const;

  // --- Survival across scene loads (the root component, shared services, the loading indicator)
  void SetSurvivesSceneChange(bool survives) { survives_ = survives; }
  bool SurvivesSceneChange() const { return survives_; }

  // --- Layout
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  void SetPivot(Vec2 pivot);
  void SetPosition(Vec2 position);
  void SetSize(Vec2 size);
  // Anchored at the parent's top-left, pivot top-left: a plain rectangle in the parent's space.
  void SetRect(Rect rect);
  // Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetRotation(float degrees);
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 Position() const { return position_; }
  Vec2 SizeDelta() const { return size_; }
  Vec2 Scale() const { return scale_; }
  float Rotation() const { return rotation_; }

  // The laid-out size, and the rectangle in the node's own space (origin at the pivot).
  Vec2 RectSize() const;
  Rect LocalRect() const;
  Affine LocalToParent() const;
  Affine LocalToCanvas() const;
  Vec2 CanvasToLocal(Vec2 canvasPoint) const {
    return LocalToCanvas().Inverse().Apply(canvasPoint);
  }
  // The axis-aligned bounds of the node's rectangle on the canvas.
  Rect CanvasBounds() const;

  // --- Look
  // Group alpha: multiplies the alpha of this node and everything below it.
  void SetAlpha(float alpha);
  float Alpha() const { return alpha_; }
  float HierarchyAlpha() const;
  // Children are drawn (and hit) only inside this node's rectangle.
  void SetClipChildren(bool clip);
  bool ClipChildren() const { return clip_; }

 private:
  friend class Lifecycle;
  friend class Stage;

  void AttachComponent(std::unique_ptr<Component> component, Element* element);
  Node* FindSuffix(const std::vector<std::string_view>& parts, bool activeOnly) const;
  bool EndsWith(const std::vector<std::string_view>& parts) const;
  void Changed() const;
  // Where this subtree may draw, in canvas units (each rectangle plus the renderer's overhang);
  // nothing when the subtree is too large for that to be worth working out.
  std::optional<Rect> DrawnBounds() const;
  // After a change of this node's transform or alpha that moved only its own subtree's pixels:
  // redraws where the subtree was (`before`) and where it is now.
  void ChangedInPlace(const std::optional<Rect>& before) const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Element*> elements_;
  bool active_ = true;
  bool survives_ = false;
  bool destroyPending_ = false;
  unsigned long startedAt_ = 0;  // Lifecycle's change count when a Start last walked from here
  bool isStageRoot_ = false;
  bool clip_ = false;
  Vec2 anchorMin_{0, 0};
  Vec2 anchorMax_{0, 0};
  Vec2 pivot_{0, 0};
  Vec2 position_{0, 0};
  Vec2 size_{100, 100};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float alpha_ = 1;
};

template <typename T, typename... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& result = *component;
  Element* element = nullptr;
  if constexpr (std::is_base_of_v<Element, T>) element = &result;
  AttachComponent(std::move(component), element);
  return result;
}

template <typename T>
T* Node::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <typename T>
T* Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (auto* found = node->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace Engine
