#pragma once

namespace Engine {

class Component;
class Node;

// Drives the component hooks over a subtree; the only caller of OnCreate/OnShow/Update/OnHide/
// OnDestroy, so every hook runs at most once per state change and in a fixed order (parents
// before children when starting or showing, children before parents when hiding or destroying).
class Lifecycle {
 public:
  // OnCreate for every component not created yet, then OnShow for those active in the hierarchy.
  static void Start(Node& root);
  // OnShow for created components that are active in the hierarchy and not shown.
  static void Show(Node& root);
  // OnHide for shown components that are no longer active in the hierarchy (all of them when
  // `all` is set, as before destruction).
  static void Hide(Node& root, bool all = false);
  // OnHide, then OnDestroy and the end of every owned subscription.
  static void Destroy(Node& root);
  static void Update(Component& component, float deltaTime);
  // Called by Node whenever a Start could find new work: a component attached, a node added or
  // moved, a node's active flag set. Between such changes Start returns at once, so an idle
  // frame does not walk the whole tree.
  static void TreeChanged() { ++treeChanges_; }
  // Counts those changes and every component shown or hidden: while it stays the same, the
  // shown components of a tree (and their order) stay the same too.
  static unsigned long Changes() { return treeChanges_; }

 private:
  static void HideComponent(Component& component);
  static inline unsigned long treeChanges_ = 1;
};

}  // namespace Engine
