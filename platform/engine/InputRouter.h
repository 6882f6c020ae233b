#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/InputEvents.h"

namespace Engine {

class Element;
class Node;

// What is under a canvas point: the topmost node with a pointer target, and the element on it or
// above it that takes presses (null when nothing does).
struct Hit {
  Node* node = nullptr;
  Element* handler = nullptr;
};

// Turns raw pointer, text and key input into element calls. Backends and the script runner queue
// events with Push(); the frame loop delivers them with Dispatch() at the start of a frame, so a
// real finger and a scripted tap take the same path.
//
// The overlay layer is searched before the scene, so a dialog covers what lies beneath it.
// Keys go to the focused element first; an unused Tab (Shift+Tab) moves the focus to the next
// (previous) control in reading order, the order the screen built its nodes in: text fields and
// every interactable button, switch and slider. A control reached that way is scrolled into view
// and wears the focus ring until the pointer is used again.
class InputRouter {
 public:
  struct PointerDown {
    int id;
    Vec2 position;
  };
  struct PointerMove {
    int id;
    Vec2 position;
  };
  struct PointerUp {
    int id;
    Vec2 position;
  };
  struct TextInput {
    std::string text;
  };
  struct TextEditing {
    std::string text;
    int cursor = 0;
  };
  // A mouse wheel or touchpad scroll over `position`; `delta` in canvas units, positive y
  // moving the content up (reading further down).
  struct Wheel {
    Vec2 position;
    Vec2 delta;
  };
  struct KeyDown {
    Key key;
  };
  using Event =
      std::variant<PointerDown, PointerMove, PointerUp, TextInput, TextEditing, Wheel, KeyDown>;

  // Movement, in canvas units, after which a press turns into a drag.
  static constexpr float kDragThreshold = 24;

  InputRouter(Node& overlayRoot, Node& sceneRoot) : overlay_(overlayRoot), scene_(sceneRoot) {}

  void Push(Event event) { queue_.push_back(std::move(event)); }
  // Delivers every queued event; clears the back-key flag of the previous frame first.
  void Dispatch();
  void Deliver(const Event& event);

  Hit HitAt(Vec2 canvasPoint) const;
  // Whether the system back key went down in this frame and no focused element used it.
  bool IsBackPressed() const { return backPressed_; }
  // Whether `key` went down in this frame and no focused element used it (development shortcuts).
  bool IsKeyPressed(Key key) const {
    return std::find(unusedKeys_.begin(), unusedKeys_.end(), key) != unusedKeys_.end();
  }
  Element* Focused() const { return focused_; }
  void Focus(Element* element);
  // The element the keyboard moved the focus to, while the pointer has not been used since; the
  // renderer draws the focus ring around it.
  Element* KeyboardFocused() const { return keyboardFocus_ ? focused_ : nullptr; }
  // Whether Tab can reach the element: a text field, or a control that takes presses now.
  static bool TakesKeyboardFocus(const Element& element);
  // Hears each control the person turns to: the one a focus change lands on, and the one a
  // press lands on (for "speak what I touch"). One listener, replaced by the next.
  void SetAttentionListener(std::function<void(Element&)> listener) {
    attentionListener_ = std::move(listener);
  }
  // Hears every move of the focus, to another element or to none, for the screen reader.
  // One listener, replaced by the next.
  void SetFocusListener(std::function<void(Element*)> listener) {
    focusListener_ = std::move(listener);
  }
  bool IsPressed() const { return !presses_.empty(); }

  // Drops every reference into a node that is going away.
  void Forget(const Node& node);
  void Reset();

 private:
  struct Press {
    int id = 0;
    Element* handler = nullptr;
    Element* dragTarget = nullptr;
    Element* hover = nullptr;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragging = false;
  };

  void OnDown(const PointerDown& down);
  void OnMove(const PointerMove& move);
  void OnUp(const PointerUp& up);
  void OnKey(Key key);
  void OnWheel(const Wheel& wheel);
  void MoveFocus(int step);
  void UpdateHover(Press& press, Vec2 position);
  PointerEvent MakeEvent(const Element* target, const Press& press, Vec2 position) const;

  Node& overlay_;
  Node& scene_;
  std::deque<Event> queue_;
  std::map<int, Press> presses_;
  Element* focused_ = nullptr;
  bool keyboardFocus_ = false;
  std::function<void(Element&)> attentionListener_;
  std::function<void(Element*)> focusListener_;
  bool backPressed_ = false;
  std::vector<Key> unusedKeys_;
};

}  // namespace Engine
