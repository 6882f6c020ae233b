#pragma once

#include <functional>
#include <vector>

#include "app/screens/activities/draw/PaintboxTrace.h"
#include "platform/engine/Button.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Element.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Draw {

// The canvas's input: every drag event over it reports the pointer; beginning and ending a drag
// and plain taps report nothing.
class PaintboxSurface : public Engine::Element {
 public:
  std::function<void(Engine::Vec2 canvasPoint)> onDrag;

  bool AcceptsDrag() const override { return true; }
  bool AcceptsPointer() const override { return true; }
  void OnDrag(const Engine::PointerEvent& event) override;
};

// The drawing canvas and its tools: the pencil (its own colour by default), colour buttons (the
// pencil in that colour), the eraser (opaque marks in the canvas's light blue), trash (clears
// the canvas) and next (a new subject on a fresh canvas).
class PaintboxBoard : public Engine::Component {
 public:
  static constexpr Engine::Color kPencilColor{1, 0, 1, 0.6f};
  static constexpr Engine::Color kEraserColor{0.6367924f, 0.7631255f, 1, 1};
  static constexpr float kColorAlpha = 0.6f;
  // The tool or colour in use stands a little larger than the others.
  static constexpr float kChosenScale = 1.15f;

  // Layout fields.
  Engine::Button* trashTool = nullptr;
  Engine::Button* eraserTool = nullptr;
  Engine::Button* pencilTool = nullptr;
  Engine::Button* nextTool = nullptr;
  std::vector<Engine::Button*> colorButtons;
  PaintboxTrace pencilTrace;
  PaintboxTrace eraserTrace;
  Engine::Node* drawable = nullptr;
  PaintboxSurface* surface = nullptr;
  // What next does: NavigationProvider::Activity("Draw") unless a test sets a stand-in.
  std::function<void()> next;

  Engine::Color PointerColor() const { return pointerColor_; }
  bool UsesEraser() const { return trace_ == &eraserTrace; }
  int Marks() const;
  void Clear();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Use(const PaintboxTrace& trace, Engine::Color color, Engine::Button* chosen);
  void Stamp(Engine::Vec2 canvasPoint);

  const PaintboxTrace* trace_ = &pencilTrace;
  Engine::Color pointerColor_ = kPencilColor;
};

}  // namespace Application::Core::View::Screens::Activities::Draw
