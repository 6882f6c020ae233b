/*
 * Turns drags over the canvas into a trail of separate dots. The surface reports each drag point
 * to Stamp, which adds a mark with the template and colour that Use stored last. The tool and
 * colour buttons only change that stored choice, so marks already made stay as they are. Showing
 * the board clears the marks but keeps the chosen tool.
 */
#include "app/screens/activities/draw/PaintboxBoard.h"

#include <stdexcept>

#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::View::Screens::Activities::Draw {

void PaintboxSurface::OnDrag(const Engine::PointerEvent& event) {
  if (onDrag) onDrag(event.position);
}

void PaintboxBoard::OnCreate() {
  if (!trashTool || !eraserTool || !pencilTool || !nextTool || !drawable || !surface) {
    throw std::logic_error("PaintboxBoard is missing a layout field");
  }
  Use(pencilTrace, kPencilColor, pencilTool);
  Own(trashTool->OnClick().Subscribe([this](Engine::Button::Unit) { Clear(); }));
  Own(eraserTool->OnClick().Subscribe(
      [this](Engine::Button::Unit) { Use(eraserTrace, kEraserColor, eraserTool); }));
  Own(pencilTool->OnClick().Subscribe(
      [this](Engine::Button::Unit) { Use(pencilTrace, kPencilColor, pencilTool); }));
  for (Engine::Button* button : colorButtons) {
    Own(button->OnClick().Subscribe([this, button](Engine::Button::Unit) {
      auto* image = button->GetNode().GetComponent<Engine::Image>();
      // A button without an image or a tint falls back to the pencil's colour.
      Engine::Color color = image && image->Tint() ? *image->Tint() : kPencilColor;
      // The tint's own alpha is replaced, so overlapping dots of a colour grow denser, while the
      // eraser stays opaque and covers them.
      Use(pencilTrace, Engine::WithAlpha(color, kColorAlpha), button);
    }));
  }
  Own(nextTool->OnClick().Subscribe([this](Engine::Button::Unit) {
    if (next)
      next();
    else
      Infra::Providers::NavigationProvider::Activity("Draw");
  }));
  surface->onDrag = [this](Engine::Vec2 point) { Stamp(point); };
}

void PaintboxBoard::OnShow() { Clear(); }

void PaintboxBoard::Use(const PaintboxTrace& trace, Engine::Color color, Engine::Button* chosen) {
  // Only the address is kept, so `trace` must outlive the choice, as the two template members do.
  // UsesEraser() compares this same address.
  trace_ = &trace;
  pointerColor_ = color;
  std::vector<Engine::Button*> choices = colorButtons;
  choices.push_back(pencilTool);
  choices.push_back(eraserTool);
  for (Engine::Button* button : choices)
    button->GetNode().SetScale(button == chosen ? kChosenScale : 1.0f);
}

void PaintboxBoard::Stamp(Engine::Vec2 canvasPoint) {
  PaintboxTrace::Create(*trace_, *drawable, pointerColor_, canvasPoint);
}

void PaintboxBoard::Clear() {
  // The marks are gathered first, so that hiding and destroying them cannot disturb the list being
  // walked.
  std::vector<Engine::Node*> marks;
  for (const auto& child : drawable->Children()) {
    if (!child->IsDestroyed()) marks.push_back(child.get());
  }
  for (Engine::Node* mark : marks) {
    // A destroyed node can still be among the children for a while; hiding it first takes the mark
    // off the canvas at once.
    mark->SetActive(false);
    mark->Destroy();
  }
}

int PaintboxBoard::Marks() const {
  int count = 0;
  for (const auto& child : drawable->Children()) count += child->IsDestroyed() ? 0 : 1;
  return count;
}

}  // namespace Application::Core::View::Screens::Activities::Draw
