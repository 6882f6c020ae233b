#pragma once

#include <map>
#include <vector>

#include "app/screens/activities/kalimba/KalimbaNote.h"
#include "platform/engine/Element.h"

namespace Application::Core::View::Screens::Activities::Kalimba {

// The row of keys as one touch surface, so a finger sliding across it enters each key it passes
// over (the engine sends the moves of a press to the element that took it, never to a
// neighbour). A key is entered when a finger lands on it or moves onto it from elsewhere; each
// finger is followed on its own, so two hands can slide at once.
class KalimbaKeys : public Engine::Element {
 public:
  std::vector<KalimbaNote*> keys;

  bool AcceptsPointer() const override { return true; }
  bool AcceptsDrag() const override { return true; }
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnPointerCancel() override;
  void OnDragBegin(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnDragEnd(const Engine::PointerEvent& event) override;

  // The key under a canvas point, or null.
  KalimbaNote* KeyAt(Engine::Vec2 canvasPoint) const;

 protected:
  void OnHide() override { current_.clear(); }

 private:
  void MoveTo(int pointer, Engine::Vec2 canvasPoint);

  // The key each finger is on (null between keys).
  std::map<int, KalimbaNote*> current_;
};

}  // namespace Application::Core::View::Screens::Activities::Kalimba
