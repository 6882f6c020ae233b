#pragma once

#include <string>

#include "platform/engine/Geometry.h"

namespace Engine {

// A pointer (mouse or finger) event as an element sees it. Positions are canvas units; `local` is
// the position in the receiving node's own space (origin at its pivot).
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 local;
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the previous event of this press
};

enum class Key {
  Back,
  Enter,
  Tab,
  // Shift+Tab: the focus goes back to the previous control.
  BackTab,
  // The space bar acts on a focused button or switch; typed spaces still reach text fields as text.
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  // Editing commands: the backend turns Shift+arrows, Ctrl+A/C/X/V (Cmd on macOS) into these, so
  // text fields need no knowledge of modifier keys.
  SelectLeft,
  SelectRight,
  SelectUp,
  SelectDown,
  SelectHome,
  SelectEnd,
  SelectAll,
  Copy,
  Cut,
  Paste
};

}  // namespace Engine
