#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"

namespace Engine {

// Particles born along the top edge of the node at a rate per second, falling with a little
// spread and fading as they age: rain, drawn as short streaks along their motion (or dots when
// `streak` is 0). Fractions of a particle carry over between frames, so 12.5 per second gives
// 25 in two seconds. Particles live in the node's space and are clipped by nothing but the
// node's ancestors. A fixed seed keeps runs repeatable.
class ParticleEmitter : public Element {
 public:
  struct Look {
    Color color = WithAlpha(Color{0.85f, 0.9f, 1.0f, 1.0f}, 0.7f);
    float width = 4;
    float streak = 56;          // length of a streak along the motion
    Vec2 velocity{-120, 1500};  // units per second
    Vec2 spread{60, 300};       // random extra speed, up to +/- half of this
    float lifetime = 1.6f;      // seconds
    int maxParticles = 1500;
  };

  ParticleEmitter() = default;
  explicit ParticleEmitter(float ratePerSecond) : rate_(ratePerSecond) {}

  void SetEmissionRate(float perSecond);
  float EmissionRate() const { return rate_; }
  void SetLook(const Look& look) { look_ = look; }
  const Look& GetLook() const { return look_; }
  void SetSeed(uint32_t seed) { random_.seed(seed); }
  // Emission on or off; particles in flight finish their fall either way.
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  void Clear();
  size_t ParticleCount() const { return particles_.size(); }
  // Particles born since the emitter was created.
  uint64_t Emitted() const { return emitted_; }

  bool BlocksPointer() const override { return false; }
  void Draw(Painter& painter) override;

 protected:
  void Update(float deltaTime) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };
  void Spawn();

  float rate_ = 0;
  bool playing_ = true;
  double pending_ = 0;
  uint64_t emitted_ = 0;
  Look look_;
  std::vector<Particle> particles_;
  std::mt19937 random_{20240611u};
};

}  // namespace Engine
