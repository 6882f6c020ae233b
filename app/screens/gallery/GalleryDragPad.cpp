/*
 * Moves the knob by the pointer's distance from the press point, added to the offset at the start
 * of the drag, so the knob does not jump to the pointer. Every move goes through MoveTo, which
 * keeps it on the track.
 */
#include "app/screens/gallery/GalleryDragPad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Gallery {

void GalleryDragPad::OnDragBegin(const Engine::PointerEvent&) { startOffset_ = offset_; }

void GalleryDragPad::OnDrag(const Engine::PointerEvent& event) {
  MoveTo(startOffset_ + (event.position.x - event.pressPosition.x));
}

void GalleryDragPad::OnDragEnd(const Engine::PointerEvent& event) { OnDrag(event); }

void GalleryDragPad::MoveTo(float offset) {
  if (!knob) return;
  // A track of 900 and a knob of 104 leave 796 to travel. For a knob wider than its track the
  // upper bound becomes 0, because std::clamp needs a bound no lower than the first.
  float travel = GetNode().RectSize().x - knob->RectSize().x;
  offset_ = std::clamp(offset, 0.0f, std::max(0.0f, travel));
  knob->SetPosition({offset_, knob->Position().y});
  if (caption)
    caption->SetText("Dragged " + std::to_string(static_cast<int>(std::lround(offset_))));
}

}  // namespace Application::Core::View::Screens::Gallery
