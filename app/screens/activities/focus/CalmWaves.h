#pragma once

#include <vector>

#include "platform/engine/Element.h"

namespace Application::Core::View::Screens::Activities::Focus {

// Slow waves rolling over the lower part of the node and a soft light breathing above them,
// drawn with plain shapes. They move so slowly that a new picture a few times a second looks
// continuous, so the screen is redrawn at that pace only: a phone left on it stays cool.
class CalmWaves : public Engine::Element {
 public:
  static constexpr float kRedrawsPerSecond = 12;
  static constexpr float kBreathSeconds = 10;

  // Seconds since the view opened; the whole picture is a function of it.
  double Time() const { return time_; }

  bool BlocksPointer() const override { return false; }
  void Draw(Engine::Painter& painter) override;

 protected:
  void Update(float deltaTime) override;

 private:
  void DrawWave(Engine::Painter& painter, size_t layer) const;

  double time_ = 0;
  double sinceRedraw_ = 0;
  mutable std::vector<Engine::Vec2> points_;
};

}  // namespace Application::Core::View::Screens::Activities::Focus
