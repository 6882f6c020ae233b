#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class Node;

// The base of everything attached to a node: screen components and UI elements alike.
//
// The engine calls the hooks in this order, always on the main thread:
//   OnCreate   once, after the layout that added the component has finished (at the end of a scene
//              load, or at the start of the next frame for components added later), so the plain
//              member fields a layout sets are in place;
//   OnShow     whenever the node becomes active in the hierarchy (also right after OnCreate);
//   Update     once per frame while shown, with the frame's delta time in seconds;
//   OnHide     whenever the node stops being active in the hierarchy, and before OnDestroy;
//   OnDestroy  once, when the node is destroyed (scene change, Node::Destroy).
//
// Subscriptions handed to Own() end when the component is destroyed; those handed to
// OwnWhileShown() end at the next OnHide. A subscription is anything with a Dispose() member.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  bool IsCreated() const { return created_; }
  bool IsShown() const { return shown_; }

  template <typename Subscription>
  void Own(Subscription subscription) {
    lifetime_.push_back([s = std::move(subscription)]() mutable { s.Dispose(); });
  }
  template <typename Subscription>
  void OwnWhileShown(Subscription subscription) {
    whileShown_.push_back([s = std::move(subscription)]() mutable { s.Dispose(); });
  }
  // Runs `action` when the component is destroyed (for work that is not a subscription).
  void OnDestroyed(std::function<void()> action) { lifetime_.push_back(std::move(action)); }

 protected:
  virtual void OnCreate() {}
  virtual void OnShow() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnHide() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Lifecycle;

  static void DisposeAll(std::vector<std::function<void()>>& actions);

  Node* node_ = nullptr;
  bool created_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
  std::vector<std::function<void()>> lifetime_;
  std::vector<std::function<void()>> whileShown_;
};

}  // namespace Engine
