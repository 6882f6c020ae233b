/*
 * Turns named nodes into pointer and key events and into checks on the stage. A command that acts
 * on a node finds it with Resolve, scrolls it into view, measures it, then pushes events and runs
 * frames through advance_ so that the stage handles them before the command returns. Checks run no
 * frames; they read the state the previous command left behind. Hidden nodes are looked up as
 * well, but mainly to word a failure or to fill a dump.
 */
#include "platform/engine/automation/Automation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TextSystem.h"

namespace Engine {

namespace {

std::string Quote(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

// Starts at the node itself and goes up, so a label inside a button leads to the button.
Element* NearestControl(Node* node) {
  for (; node; node = node->Parent()) {
    for (Element* element : node->Elements()) {
      if (element->IsControl()) return element;
    }
  }
  return nullptr;
}

void DumpNode(const Node& node, int depth, bool hiddenAbove, std::ostream& out) {
  if (node.IsDestroyed()) return;
  // Passed down to the children, so a node that is active itself is still marked when a parent is
  // not.
  bool hidden = hiddenAbove || !node.ActiveSelf();
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.Name();
  if (hidden) out << " hidden";
  for (Element* element : node.Elements()) {
    if (const std::string* text = element->ShownText()) {
      out << " \"" << *text << "\"";
      // One text a node is enough for the dump, so the first element that shows one ends the
      // search.
      break;
    }
  }
  out << '\n';
  for (const auto& child : node.Children()) DumpNode(*child, depth + 1, hidden, out);
}

// Lets a dump that starts in the middle of the tree mark nodes just as a dump from the top would.
bool HiddenAbove(const Node& node) {
  for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
    if (!parent->ActiveSelf()) return true;
  }
  return false;
}

}  // namespace

Automation::Automation(Stage& stage, Advance advance, CaptureScreen capture)
    : stage_(stage), advance_(std::move(advance)), capture_(std::move(capture)) {}

Node* Automation::Resolve(std::string_view path, std::string* why) const {
  if (Node* node = stage_.Find(path)) return node;
  if (why) {
    // Searching from the roots also finds inactive nodes, which the stage's own search passed
    // over. The result is used only to choose the message.
    bool exists = stage_.SceneRoot().Find(path) || stage_.OverlayRoot().Find(path);
    *why = Quote(path) + (exists ? " is hidden" : " was not found");
  }
  return nullptr;
}

bool Automation::IsVisible(const Node& node) {
  if (!node.ActiveInHierarchy() || node.HierarchyAlpha() <= 0.01f) return false;
  Rect bounds = node.CanvasBounds();
  auto overlaps = [&bounds](const Rect& other) {
    // The comparisons are strict, so a node that merely touches the canvas edge, for example one
    // starting exactly at its right side, does not count as overlapping.
    return bounds.x < other.Right() && other.x < bounds.Right() && bounds.y < other.Bottom() &&
           other.y < bounds.Bottom();
  };
  if (!overlaps({0, 0, Viewport::kCanvasWidth, Viewport::kCanvasHeight})) return false;
  // Scrolled out of a clipping ancestor (a scroll view's window) counts as out of sight.
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (ancestor->ClipChildren() && !overlaps(ancestor->CanvasBounds())) return false;
  }
  return true;
}

const std::string* Automation::TextOf(const Node& node) {
  for (Element* element : node.Elements()) {
    if (const std::string* text = element->ShownText()) return text;
  }
  // Goes depth first in child order and skips inactive branches, so text that is switched off is
  // not reported. The starting node's own state is left to the caller.
  for (const auto& child : node.Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    if (const std::string* text = TextOf(*child)) return text;
  }
  return nullptr;
}

void Automation::Reveal(Node& node) {
  bool scrolled = false;
  for (Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    // The call stands to the left of || so that it runs for each element. The other way round, the
    // first scroll would keep outer scroll views from being asked.
    for (Element* element : ancestor->Elements()) scrolled = element->Reveal(node) || scrolled;
  }
  // Runs a frame after a scroll, before the caller measures the node.
  if (scrolled) advance_(kFrame);
}

Automation::Failure Automation::PrepareTap(Node& node, Vec2& center) {
  std::string name = Quote(node.Name());
  // Must come before the visibility test, since a node scrolled out of its window counts as not
  // visible.
  Reveal(node);
  if (!IsVisible(node)) return name + " is hidden";
  Element* control = NearestControl(&node);
  if (!control || !control->AcceptsPointer()) return name + " is not interactable";
  center = node.LocalToCanvas().Apply(node.LocalRect().Center());
  // IsVisible accepts a node that is only partly on the canvas. One that is 100 wide and starts 30
  // before the right edge passes it, but its centre lies 20 beyond the edge.
  if (center.x < 0 || center.y < 0 || center.x >= Viewport::kCanvasWidth ||
      center.y >= Viewport::kCanvasHeight) {
    return name + " is off screen";
  }
  Hit hit = stage_.Input().HitAt(center);
  // The tap is good when the control that would receive it is the one found above the node, even
  // if the topmost node at that point is another one, such as the button's label.
  if (hit.handler == control) return std::nullopt;
  // Only a scene node can be under a dialog; a node of the overlay covered by another overlay node
  // gets the general message below.
  bool underDialog = hit.node && hit.node->IsLive() && !node.IsDescendantOf(stage_.OverlayRoot()) &&
                     hit.node->IsDescendantOf(stage_.OverlayRoot());
  if (underDialog) return name + " is covered by a dialog (" + Quote(hit.node->Path()) + ")";
  return name + " is covered by " +
         (hit.node ? Quote(hit.node->Path()) : std::string("nothing that takes taps"));
}

Automation::Failure Automation::Tap(std::string_view path) {
  std::string why;
  Node* node = Resolve(path, &why);
  if (!node) return why;
  Vec2 center;
  if (auto failure = PrepareTap(*node, center)) return failure;
  stage_.Input().Push(InputRouter::PointerDown{0, center});
  // Press and release get a frame each, so the stage sees the pointer held down before it goes up.
  advance_(kFrame);
  stage_.Input().Push(InputRouter::PointerUp{0, center});
  advance_(kFrame);
  return std::nullopt;
}

Automation::Failure Automation::Drag(std::string_view path, float dx, float dy, double seconds) {
  std::string why;
  Node* node = Resolve(path, &why);
  if (!node) return why;
  Reveal(*node);
  if (!IsVisible(*node)) return Quote(node->Name()) + " is hidden";
  // Measured once, so the path stays fixed even if the node follows the pointer.
  Vec2 start = node->LocalToCanvas().Apply(node->LocalRect().Center());
  // The default 0.3 seconds gives 9 moves at 30 frames a second. At least one move is made, which
  // also keeps the division below from dividing by zero.
  int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  stage_.Input().Push(InputRouter::PointerDown{0, start});
  advance_(kFrame);
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1/steps and ends at exactly 1, so the last move is already at the point of
    // release.
    float t = static_cast<float>(i) / steps;
    stage_.Input().Push(InputRouter::PointerMove{0, start + Vec2{dx * t, dy * t}});
    advance_(kFrame);
  }
  stage_.Input().Push(InputRouter::PointerUp{0, start + Vec2{dx, dy}});
  advance_(kFrame);
  return std::nullopt;
}

Automation::Failure Automation::Type(std::string_view text) {
  // Checked before anything is pushed, so the caller gets a failure instead of text that reaches
  // no element.
  if (!stage_.Input().Focused()) return "nothing has the focus to type " + Quote(text) + " into";
  stage_.Input().Push(InputRouter::TextInput{std::string(text)});
  advance_(kFrame);
  return std::nullopt;
}

Automation::Failure Automation::Key(std::string_view name) {
  // The enum is written with its namespace because inside this class Key names the method.
  if (name == "back") return Press(Engine::Key::Back);
  if (name == "enter") return Press(Engine::Key::Enter);
  if (name == "tab") return Press(Engine::Key::Tab);
  if (name == "shift+tab") return Press(Engine::Key::BackTab);
  if (name == "space") return Press(Engine::Key::Space);
  if (name == "left") return Press(Engine::Key::Left);
  if (name == "right") return Press(Engine::Key::Right);
  return "unknown key " + Quote(name) + " (back, enter, tab, shift+tab, space, left or right)";
}

Automation::Failure Automation::Press(Engine::Key key) {
  stage_.Input().Push(InputRouter::KeyDown{key});
  advance_(kFrame);
  return std::nullopt;
}

Automation::Failure Automation::TextScale(std::string_view value) {
  float scale = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
  // The whole value has to be a number: for "1.2x" parsing stops at the x and the end does not
  // match. The range test is written as a negation so that NaN fails it too.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
      !(scale >= TextSystem::kMinScale && scale <= TextSystem::kMaxScale)) {
    return "expected a text size from 0.85 to 1.5, found " + Quote(value);
  }
  TextSystem::SetScale(scale);
  // Screens size their rows when they are built, so the scene is built again.
  const std::string scene = stage_.CurrentScene();
  // Without a current scene there is nothing to build again, but the new scale is set all the
  // same.
  if (!scene.empty()) stage_.LoadScene(scene);
  advance_(kFrame);
  return std::nullopt;
}

Automation::Failure Automation::Wait(double seconds) {
  // Written as a negation so that NaN is refused along with negative times.
  if (!(seconds >= 0)) return "cannot wait a negative time";
  advance_(seconds);
  return std::nullopt;
}

Automation::Failure Automation::Shot(const std::filesystem::path& file) {
  // An empty capture function would throw if called, so it is tested first and reported like a
  // failed write.
  if (!capture_ || !capture_(file)) return "could not write the screenshot " + file.string();
  return std::nullopt;
}

Automation::Failure Automation::ExpectScene(std::string_view name) {
  if (stage_.CurrentScene() == name) return std::nullopt;
  return "expected scene " + Quote(name) + " but the scene is " + Quote(stage_.CurrentScene());
}

Automation::Failure Automation::ExpectText(std::string_view path, std::string_view text) {
  std::string why;
  Node* node = Resolve(path, &why);
  if (!node) return why;
  const std::string* shown = TextOf(*node);
  // A null text means that no element here or in an active branch below shows any, which is
  // reported apart from a text that differs.
  if (!shown) return Quote(path) + " shows no text";
  if (*shown == text) return std::nullopt;
  return "expected text " + Quote(text) + " but found " + Quote(*shown);
}

Automation::Failure Automation::ExpectContains(std::string_view path, std::string_view text) {
  std::string why;
  Node* node = Resolve(path, &why);
  if (!node) return why;
  const std::string* shown = TextOf(*node);
  if (!shown) return Quote(path) + " shows no text";
  // An empty search text is found in any string, so it passes as soon as the node shows a text.
  if (shown->find(text) != std::string::npos) return std::nullopt;
  return "expected text containing " + Quote(text) + " but found " + Quote(*shown);
}

Automation::Failure Automation::ExpectVisible(std::string_view path) {
  std::string why;
  Node* node = Resolve(path, &why);
  if (!node) return why;
  // Resolve has already reported missing and inactive nodes, so what fails here is transparent,
  // off the canvas or clipped by an ancestor.
  if (IsVisible(*node)) return std::nullopt;
  return Quote(path) + " is there but cannot be seen (transparent or off the canvas)";
}

Automation::Failure Automation::ExpectHidden(std::string_view path) {
  // Asks the stage directly because a missing node is a pass here, not a failure. A path that
  // matches nothing therefore passes as well.
  Node* node = stage_.Find(path);
  if (!node || !IsVisible(*node)) return std::nullopt;
  return Quote(path) + " is visible";
}

Automation::Failure Automation::Dump(std::string_view path, std::ostream& out) const {
  if (path.empty()) {
    out << "scene " << stage_.CurrentScene() << '\n';
    for (Node* root : {&stage_.SceneRoot(), &stage_.OverlayRoot()}) {
      // Starts with the children of each root at depth 0, so the two roots themselves do not
      // appear in the output.
      for (const auto& child : root->Children()) DumpNode(*child, 0, false, out);
    }
    return std::nullopt;
  }
  // An active node wins, as for the other commands; a hidden one is still worth showing.
  Node* node = stage_.Find(path);
  if (!node) node = stage_.SceneRoot().Find(path);
  if (!node) node = stage_.OverlayRoot().Find(path);
  if (!node) return Quote(path) + " was not found";
  // The node is written at depth 0 wherever it sits in the tree, with its parents' state passed in
  // separately.
  DumpNode(*node, 0, HiddenAbove(*node), out);
  return std::nullopt;
}

}  // namespace Engine
