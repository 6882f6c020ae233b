/*
 * Advances a phase with frame time and draws a ring of dots whose opacity follows it.
 */
#include "libs/utils/ui/Spinner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"

namespace Morvane::Utils::UI {

void Spinner::Update(float deltaTime) {
  // The remainder keeps the phase below 1 even after a frame longer than a full turn.
  phase_ = std::fmod(phase_ + deltaTime / kSecondsPerTurn, 1.0f);
  Invalidate();
}

void Spinner::Draw(Engine::Painter& painter) {
  Engine::Rect rect = GetNode().LocalRect();
  Engine::Vec2 center = rect.Center();
  float radius = std::min(rect.width, rect.height) / 2;
  float dot = radius * 0.16f;
  // Drawn in by one dot radius so the dots stay inside the rectangle: radius 60 gives dots of 9.6
  // on a ring of 50.4.
  float ring = radius - dot;
  constexpr float kTau = 6.2831853f;
  int lead = static_cast<int>(phase_ * kDots) % kDots;
  for (int i = 0; i < kDots; ++i) {
    float angle = kTau * float(i) / kDots - kTau / 4;
    // The leading dot is full strength; those behind it fade towards a quarter.
    int behind = (lead - i + kDots) % kDots;
    // The dot just behind the lead gets about 0.89, the seventh 0.25.
    float alpha = 1.0f - 0.75f * float(behind) / (kDots - 1);
    Engine::Vec2 at{center.x + ring * std::cos(angle), center.y + ring * std::sin(angle)};
    painter.FillCircle(at, dot, Engine::WithAlpha(color_, color_.a * alpha));
  }
}

}  // namespace Morvane::Utils::UI
