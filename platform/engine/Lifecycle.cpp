#include "platform/engine/Lifecycle.h"

#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace Engine {

namespace {

// Index loops: a hook may add children or components while we walk.
template <typename Visit>
void ForEachParentFirst(Node& node, Visit visit) {
  visit(node);
  for (size_t i = 0; i < node.Children().size(); ++i)
    ForEachParentFirst(*node.Children()[i], visit);
}

template <typename Visit>
void ForEachChildFirst(Node& node, Visit visit) {
  for (size_t i = node.Children().size(); i-- > 0;) {
    if (i < node.Children().size()) ForEachChildFirst(*node.Children()[i], visit);
  }
  visit(node);
}

}  // namespace

// Start runs over every node twice a frame, so whether a node is active is handed down the walk
// instead of asked of every ancestor again. Hooks may change any node's activity, so once one
// has run the answer is asked afresh.
void Lifecycle::Start(Node& root) {
  if (root.startedAt_ == treeChanges_) return;
  // Changes made by the hooks below count for the next call.
  const unsigned long walkedAt = treeChanges_;
  static int hooksRun = 0;
  auto start = [](auto& self, Node& node, bool parentActive) -> void {
    bool active = parentActive && node.ActiveSelf() && !node.IsDestroyed();
    int stamp = hooksRun;
    if (!node.IsDestroyed()) {
      for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (!component.created_) {
          component.created_ = true;
          ++hooksRun;
          component.OnCreate();
        }
        if (active && !component.shown_ && !component.destroyed_ && node.ActiveInHierarchy()) {
          component.shown_ = true;
          TreeChanged();
          ++hooksRun;
          component.OnShow();
        }
      }
    }
    bool childrenParentActive = parentActive && node.ActiveSelf() && !node.IsDestroyed();
    // Index loop: a hook may add children while we walk.
    for (size_t i = 0; i < node.Children().size(); ++i) {
      if (stamp != hooksRun) {
        childrenParentActive = node.ActiveInHierarchy();
        stamp = hooksRun;
      }
      self(self, *node.Children()[i], childrenParentActive);
    }
  };
  start(start, root, !root.Parent() || root.Parent()->ActiveInHierarchy());
  root.startedAt_ = walkedAt;
}

void Lifecycle::Show(Node& root) {
  ForEachParentFirst(root, [](Node& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.Components().size(); ++i) {
      Component& component = *node.Components()[i];
      if (component.created_ && !component.shown_ && !component.destroyed_) {
        component.shown_ = true;
        TreeChanged();
        component.OnShow();
      }
    }
  });
}

void Lifecycle::Hide(Node& root, bool all) {
  ForEachChildFirst(root, [all](Node& node) {
    if (!all && node.ActiveInHierarchy()) return;
    for (size_t i = node.Components().size(); i-- > 0;) HideComponent(*node.Components()[i]);
  });
}

void Lifecycle::HideComponent(Component& component) {
  if (!component.shown_) return;
  component.shown_ = false;
  TreeChanged();
  component.OnHide();
  Component::DisposeAll(component.whileShown_);
}

void Lifecycle::Destroy(Node& root) {
  Stage* stage = Stage::Current();
  ForEachChildFirst(root, [stage](Node& node) {
    for (size_t i = node.Components().size(); i-- > 0;) {
      Component& component = *node.Components()[i];
      if (component.destroyed_) continue;
      HideComponent(component);
      component.destroyed_ = true;
      if (component.created_) component.OnDestroy();
      Component::DisposeAll(component.lifetime_);
    }
    if (stage) stage->Forget(node);
  });
}

void Lifecycle::Update(Component& component, float deltaTime) {
  if (component.shown_ && !component.destroyed_) component.Update(deltaTime);
}

}  // namespace Engine
