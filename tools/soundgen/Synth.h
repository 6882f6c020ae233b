#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

constexpr double kPi = 3.14159265358979323846;

// One sine component of a tone: a frequency ratio to the tone's pitch, a level and its own
// exponential decay, so bright overtones can die away before the body of the note.
struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};

// A struck or plucked tone: partials that start together after a soft attack and each decay on
// their own. Added into `out` at `startSeconds` with a stereo position of -1 (left) to 1.
struct Strike {
  double pitch;
  double startSeconds;
  double attackSeconds;
  double gain;
  double pan = 0;
  // When set, samples past the end wrap to the start, so a loop built of strikes is seamless.
  bool wrap = false;
};
void AddStrike(Signal& out, const Strike& strike, const std::vector<Partial>& partials);

// Deterministic noise, so every build writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  // Uniform in -1..1.
  float Next();
  // Uniform in 0..1.
  double Unit() { return (Next() + 1.0) / 2.0; }

 private:
  uint32_t state_;
};

// A one-pole low-pass filter: gentle, with no ringing.
class LowPass {
 public:
  LowPass(double cutoffHz, int rate);
  float Process(float input) { return state_ += coefficient_ * (input - state_); }

 private:
  float coefficient_;
  float state_ = 0;
};

// Smooth 0 to 1 rise over `t` in 0..1 (half a cosine), used for every fade so none is abrupt.
double SmoothStep(double t);
// Gains of a constant-power pan.
double LeftGain(double pan);
double RightGain(double pan);

}  // namespace SoundGen
