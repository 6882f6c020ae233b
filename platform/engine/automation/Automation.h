#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Geometry.h"
#include "platform/engine/InputEvents.h"

namespace Engine {

class Element;
class Node;
class Stage;

// Drives the real scenes the way a person would, through the same input queue as the window:
// taps, drags, typing and keys, plus checks on what the screen shows. Used by the script runner
// and by screen tests through the headless engine.
//
// Nodes are named by a node name or a slash-separated path suffix ("card/title") and resolve to
// the first active node, depth first, over the scene and then the overlay.
//
// Every operation returns no value on success and otherwise one line saying what was found
// instead ("startButton is hidden", "expected text \"Hi\" but found \"Hello\"").
class Automation {
 public:
  using Failure = std::optional<std::string>;
  // Runs frames covering `seconds` of frame time (at least one frame).
  using Advance = std::function<void(double seconds)>;
  using CaptureScreen = std::function<bool(const std::filesystem::path&)>;

  static constexpr double kFrame = 1.0 / 30;

  Automation(Stage& stage, Advance advance, CaptureScreen capture);

  // Scrolls the node into view if a scroll view holds it, then presses and releases at its
  // centre. Fails when the node is missing, hidden, not interactable or covered (by a dialog or
  // another node).
  Failure Tap(std::string_view path);
  // Presses at the node's centre, moves by (dx, dy) canvas units over `seconds`, releases.
  Failure Drag(std::string_view path, float dx, float dy, double seconds = 0.3);
  // Types into the focused element.
  Failure Type(std::string_view text);
  // "back", "enter" or "tab".
  Failure Key(std::string_view name);
  Failure Press(Engine::Key key);
  Failure Wait(double seconds);
  // Sets the text size (0.85 to 1.5) and builds the current scene again at that size.
  Failure TextScale(std::string_view value);
  Failure Shot(const std::filesystem::path& file);

  Failure ExpectScene(std::string_view name);
  Failure ExpectText(std::string_view path, std::string_view text);
  Failure ExpectContains(std::string_view path, std::string_view text);
  Failure ExpectVisible(std::string_view path);
  Failure ExpectHidden(std::string_view path);
  // Writes the subtree of the node at `path` (hidden ones too) one node a line, indented two
  // spaces a level: its name, "hidden" when it or a parent is inactive, and the text a label
  // on it shows, in double quotes. An empty path writes "scene NAME", then the whole scene and
  // the overlay.
  Failure Dump(std::string_view path, std::ostream& out) const;

  // The active node at `path`, or why there is none ("no node ...", "... is hidden").
  Node* Resolve(std::string_view path, std::string* why = nullptr) const;
  // The text the node shows: its own element's text, else the first shown text below it.
  static const std::string* TextOf(const Node& node);
  // Whether the node can be seen: active, not fully transparent, on the canvas.
  static bool IsVisible(const Node& node);

 private:
  Failure PrepareTap(Node& node, Vec2& center);
  void Reveal(Node& node);

  Stage& stage_;
  Advance advance_;
  CaptureScreen capture_;
};

}  // namespace Engine
