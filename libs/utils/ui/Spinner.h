#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/Theme.h"

namespace Morvane::Utils::UI {

// A ring of dots whose brightness travels round, slowly: it says "working" without flashing.
// It turns only while shown and fills the node's rectangle.
class Spinner : public Engine::Element {
 public:
  static constexpr int kDots = 8;
  static constexpr float kSecondsPerTurn = 1.2f;

  explicit Spinner(Engine::Color color = Engine::Theme::Tide) : color_(color) {}

  // The turn so far, 0 to 1.
  float Phase() const { return phase_; }

  void Draw(Engine::Painter& painter) override;
  bool BlocksPointer() const override { return false; }

 protected:
  void Update(float deltaTime) override;

 private:
  Engine::Color color_;
  float phase_ = 0;
};

}  // namespace Morvane::Utils::UI
