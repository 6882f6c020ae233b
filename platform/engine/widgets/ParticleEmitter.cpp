/*
 * Simulates short-lived streaks or dots in the node's local space. An update first moves and ages
 * the living particles and drops the finished ones, then turns elapsed time into births through
 * `pending_`, so newborns are not moved until the next update. Drawing changes no state: fade
 * comes from a particle's age, streak direction from its velocity.
 */
#include "platform/engine/widgets/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"

namespace Engine {

void ParticleEmitter::SetEmissionRate(float perSecond) {
  rate_ = std::isfinite(perSecond) ? std::max(0.0f, perSecond) : 0;
}

void ParticleEmitter::Clear() {
  particles_.clear();
  pending_ = 0;
  Invalidate();
}

void ParticleEmitter::Spawn() {
  Rect rect = GetNode().LocalRect();
  std::uniform_real_distribution<float> unit(0, 1);
  Particle p;
  // `position` is the leading end of the streak, so starting one streak length above the top edge
  // keeps a newborn from popping into view.
  p.position = {rect.x + unit(random_) * rect.width, rect.y - look_.streak};
  p.velocity = {look_.velocity.x + (unit(random_) - 0.5f) * look_.spread.x,
                look_.velocity.y + (unit(random_) - 0.5f) * look_.spread.y};
  // Born part-way through the frame, so a steady rate does not fall in visible rows.
  float head = unit(random_) * 0.033f;
  p.position = p.position + p.velocity * head;
  p.age = head;
  particles_.push_back(p);
  ++emitted_;
}

void ParticleEmitter::Update(float deltaTime) {
  if (deltaTime <= 0) return;
  bool hadAny = !particles_.empty();
  for (Particle& p : particles_) {
    p.position = p.position + p.velocity * deltaTime;
    p.age += deltaTime;
  }
  float bottom = GetNode().LocalRect().Bottom();
  std::erase_if(particles_, [&](const Particle& p) {
    return p.age >= look_.lifetime || p.position.y - look_.streak > bottom;
  });
  if (playing_) {
    pending_ += static_cast<double>(rate_) * deltaTime;
    // The tolerance keeps 12.5 a second from losing a particle to rounding after two seconds.
    while (pending_ >= 1 - 1e-6) {
      // Spent even when the cap leaves no room, so a full emitter builds up no backlog to burst
      // out later.
      pending_ -= 1;
      if (static_cast<int>(particles_.size()) < look_.maxParticles) Spawn();
    }
  }
  if (hadAny || !particles_.empty()) Invalidate();
}

void ParticleEmitter::Draw(Painter& painter) {
  for (const Particle& p : particles_) {
    float life = std::clamp(1 - p.age / look_.lifetime, 0.0f, 1.0f);
    // Full opacity until a third of the lifetime is left: with 1.6 seconds, fading starts at about
    // 1.07.
    Color color = WithAlpha(look_.color, look_.color.a * std::min(1.0f, life * 3));
    float speed = p.velocity.Length();
    if (look_.streak <= 0 || speed <= 0) {
      painter.FillCircle(p.position, look_.width / 2, color);
      continue;
    }
    Vec2 tail = p.position - p.velocity * (look_.streak / speed);
    painter.DrawLine(tail, p.position, color, look_.width);
  }
}

}  // namespace Engine
