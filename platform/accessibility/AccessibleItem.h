#pragma once

#include <string>
#include <vector>

namespace Platform::Accessibility {

// What a screen reader is told a control or picture is.
enum class Role { PushButton, CheckBox, Slider, Entry, Image, Label, Heading };

// A rectangle in the window's pixels, origin at its top-left corner.
struct PixelExtents {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelExtents&, const PixelExtents&) = default;
};

// One control or picture of the screen as a screen reader sees it: a copy of what the node
// showed when the screen was read, so nothing that answers the desktop points into the live tree.
struct AccessibleItem {
  // Which node it came from; only compared, never followed, so an item keeps the same object
  // across readings of the same screen.
  const void* key = nullptr;
  Role role = Role::Label;
  std::string name;
  // What a label, heading or text field shows.
  std::string text;
  bool focusable = false;
  bool focused = false;
  bool enabled = true;
  // On screen now: not scrolled out of view, not faded out.
  bool showing = true;
  bool checked = false;
  bool multiLine = false;
  double value = 0;
  double minimum = 0;
  double maximum = 0;
  PixelExtents extents;
  friend bool operator==(const AccessibleItem&, const AccessibleItem&) = default;
};

// The window as a screen reader sees it: the screen's title and its items in reading order.
struct AccessibleScreen {
  std::string title;
  PixelExtents window;
  std::vector<AccessibleItem> items;
};

}  // namespace Platform::Accessibility
