/*
 * Turns the live node tree into a flat list of items for a screen reader, and finds the control
 * behind an item again later. Read walks the overlay first and falls back to the scene only when
 * the overlay gave no items. The walk goes parent before children, carrying down the visible area,
 * the fading and whether a control encloses the node. Items hold copies of text and values, and a
 * node's address as key, which ControlOf looks for in a fresh walk.
 */
#include "platform/accessibility/ScreenReading.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/engine/widgets/Toggle.h"

namespace Platform::Accessibility {

namespace {

// Below this group alpha a subtree counts as faded out.
constexpr float kFadedOut = 0.01f;

// Rectangles that don't meet give a zero size instead of a negative one: spans 0 to 10 and 20 to
// 30 give left 20, right 10 and so width 0.
Engine::Rect Intersection(const Engine::Rect& a, const Engine::Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.Right(), b.Right());
  const float bottom = std::min(a.Bottom(), b.Bottom());
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Collects the items of one layer at a time. It keeps references to the stage and the describer,
// so both must outlive it.
class Reader {
 public:
  Reader(Engine::Stage& stage, const ScreenReading::Describer& describer)
      : stage_(stage), describer_(describer) {}

  std::vector<AccessibleItem> ReadLayer(Engine::Node& root) {
    // Starting empty also keeps Caption() from taking a label out of another layer.
    items_.clear();
    const Engine::Rect canvas{0, 0, Engine::Viewport::kCanvasWidth,
                              Engine::Viewport::kCanvasHeight};
    Walk(root, canvas, true, false);
    return std::move(items_);
  }

 private:
  void Walk(const Engine::Node& node, const Engine::Rect& visible, bool opaque,
            bool insideControl) {
    // An inactive or destroyed node drops its whole subtree, whereas a faded or clipped one is
    // still read, with showing false.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    opaque = opaque && node.Alpha() > kFadedOut;
    const Engine::Rect bounds = node.CanvasBounds();
    const bool showing = opaque && !Intersection(visible, bounds).Empty();
    // Only a clipping node narrows the area for its children; below any other node, a child lying
    // outside its parent's bounds can still count as showing.
    const Engine::Rect inside = node.ClipChildren() ? Intersection(visible, bounds) : visible;
    if (Engine::Element* control = ControlOn(node)) {
      AddControl(node, *control, showing);
      // Labels and pictures below a control get no items of their own, but a control nested in
      // another one still does, since ControlOn is asked first.
      insideControl = true;
    } else if (!insideControl) {
      AddContent(node, showing);
    }
    for (const auto& child : node.Children()) Walk(*child, inside, opaque, insideControl);
  }

  static Engine::Element* ControlOn(const Engine::Node& node) {
    for (Engine::Element* element : node.Elements()) {
      if (element->IsControl()) return element;
    }
    return nullptr;
  }

  AccessibleItem Begin(const Engine::Node& node, Role role, bool showing) const {
    AccessibleItem item;
    item.key = &node;
    item.role = role;
    item.showing = showing;
    item.extents = ToPixels(node.CanvasBounds());
    return item;
  }

  // Starts as a push button and changes the role when the control proves to be a text field,
  // switch or slider, so any other kind of control is read as a button.
  void AddControl(const Engine::Node& node, Engine::Element& control, bool showing) {
    AccessibleItem item = Begin(node, Role::PushButton, showing);
    item.name = describer_.nameOf ? describer_.nameOf(node) : std::string();
    item.focusable = Engine::InputRouter::TakesKeyboardFocus(control);
    item.focused = stage_.Input().Focused() == &control;
    item.enabled = control.AcceptsPointer();
    if (const auto* input = dynamic_cast<const Engine::TextInput*>(&control)) {
      item.role = Role::Entry;
      item.text = input->Text();
      item.multiLine = input->MultiLine();
    } else if (const auto* toggle = dynamic_cast<const Engine::Toggle*>(&control)) {
      item.role = Role::CheckBox;
      item.checked = toggle->IsOn();
    } else if (const auto* slider = dynamic_cast<const Engine::Slider*>(&control)) {
      item.role = Role::Slider;
      item.value = slider->Value();
      item.minimum = slider->Minimum();
      item.maximum = slider->Maximum();
    }
    // Must run before this item is added, because Caption() looks at the last item in the list.
    // Buttons are left out, so one without a name stays unnamed instead of borrowing the label
    // before it.
    if (item.name.empty() && item.role != Role::PushButton) item.name = Caption();
    // The placeholder is the last resort, after the describer and the caption. The cast holds
    // because the Entry role is set only where the cast to TextInput succeeded.
    if (item.name.empty() && item.role == Role::Entry)
      item.name = static_cast<const Engine::TextInput&>(control).Placeholder();
    items_.push_back(std::move(item));
  }

  // A switch, slider or text field shows no text of its own: the label read just before it is
  // its caption ("Music volume" above the slider).
  std::string Caption() const {
    if (items_.empty()) return {};
    const AccessibleItem& before = items_.back();
    return before.role == Role::Label || before.role == Role::Heading ? before.text : std::string();
  }

  // A label says its own text; a picture is read only when it has a name, since the rest are
  // decoration a screen reader would only announce as "image".
  void AddContent(const Engine::Node& node, bool showing) {
    // A label with empty text falls through, so its node can still be read as a picture.
    if (const auto* label = node.GetComponent<Engine::Label>(); label && !label->Text().empty()) {
      AccessibleItem item =
          Begin(node, node.Name() == "title" ? Role::Heading : Role::Label, showing);
      item.name = label->Text();
      item.text = label->Text();
      items_.push_back(std::move(item));
      return;
    }
    if (node.GetComponent<Engine::Image>() && describer_.nameOf) {
      std::string name = describer_.nameOf(node);
      if (name.empty()) return;
      AccessibleItem item = Begin(node, Role::Image, showing);
      item.name = std::move(name);
      items_.push_back(std::move(item));
    }
  }

  // Rounds the two corners and subtracts, instead of rounding the size, so items that share an
  // edge on the canvas share it in pixels too. Edges at 10.4 and 20.6 become 10 and 21, width 11,
  // where rounding the width of 10.2 would give 10.
  PixelExtents ToPixels(const Engine::Rect& canvas) const {
    const Engine::Vec2 a = stage_.View().CanvasToPixel(canvas.Min());
    const Engine::Vec2 b = stage_.View().CanvasToPixel({canvas.Right(), canvas.Bottom()});
    const int x = static_cast<int>(std::lround(a.x));
    const int y = static_cast<int>(std::lround(a.y));
    return {x, y, static_cast<int>(std::lround(b.x)) - x, static_cast<int>(std::lround(b.y)) - y};
  }

  Engine::Stage& stage_;
  const ScreenReading::Describer& describer_;
  std::vector<AccessibleItem> items_;
};

// Compares addresses only: a key may name a node that is gone.
Engine::Element* ControlIn(const Engine::Node& node, const void* key) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
  if (&node == key) {
    for (Engine::Element* element : node.Elements())
      if (element->IsControl()) return element;
    return nullptr;
  }
  for (const auto& child : node.Children()) {
    if (Engine::Element* found = ControlIn(*child, key)) return found;
  }
  return nullptr;
}

}  // namespace

// Searches both layers from their roots and never dereferences the key, so a key whose node has
// left the tree can be passed in.
Engine::Element* ScreenReading::ControlOf(Engine::Stage& stage, const void* key) {
  if (Engine::Element* control = ControlIn(stage.OverlayRoot(), key)) return control;
  return ControlIn(stage.SceneRoot(), key);
}

AccessibleScreen ScreenReading::Read(Engine::Stage& stage, const Describer& describer) {
  AccessibleScreen screen;
  screen.title = describer.titleOf ? describer.titleOf(stage) : std::string();
  const Engine::PixelSize pixels = stage.View().pixels;
  screen.window = {0, 0, pixels.width, pixels.height};
  Reader reader(stage, describer);
  screen.items = reader.ReadLayer(stage.OverlayRoot());
  if (screen.items.empty()) screen.items = reader.ReadLayer(stage.SceneRoot());
  return screen;
}

}  // namespace Platform::Accessibility
