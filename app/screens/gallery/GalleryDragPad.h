#pragma once

#include "platform/engine/Element.h"

namespace Engine {
class Label;
class Node;
}  // namespace Engine

namespace Application::Core::View::Screens::Gallery {

// A knob on a track that follows a horizontal drag, for trying drags by hand and from scripts.
// It lives on the track, so a drag that starts anywhere on it moves the knob.
class GalleryDragPad : public Engine::Element {
 public:
  Engine::Node* knob = nullptr;      // set by the layout
  Engine::Label* caption = nullptr;  // set by the layout

  bool AcceptsDrag() const override { return true; }
  void OnDragBegin(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnDragEnd(const Engine::PointerEvent& event) override;
  float Offset() const { return offset_; }

 private:
  void MoveTo(float offset);

  float offset_ = 0;
  float startOffset_ = 0;
};

}  // namespace Application::Core::View::Screens::Gallery
