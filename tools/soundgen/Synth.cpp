/*
 * Adds decaying sine tones to a signal and supplies the noise, filter, easing and pan helpers that
 * recipes combine. AddStrike sums into what is already there, so strikes can overlap in the same
 * buffer.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

void AddStrike(Signal& out, const Strike& strike, const std::vector<Partial>& partials) {
  const size_t frames = out.Frames();
  const auto start = static_cast<size_t>(strike.startSeconds * out.rate);
  // Long enough for the slowest partial to fall below -80 dB.
  double longest = 0;
  for (const Partial& p : partials) longest = std::max(longest, p.decaySeconds);
  // After 9.3 decay times a partial is at exp(-9.3), about -81 dB.
  const auto length = static_cast<size_t>((strike.attackSeconds + longest * 9.3) * out.rate);
  for (size_t i = 0; i < length; ++i) {
    size_t frame = start + i;
    if (frame >= frames) {
      if (!strike.wrap) break;
      // The modulo lets a tail longer than the loop go round more than once, adding to itself on
      // each pass.
      frame %= frames;
    }
    // Time counts from the strike, so each sine starts at phase zero wherever the strike is
    // placed.
    const double t = static_cast<double>(i) / out.rate;
    const double attack = strike.attackSeconds > 0 ? SmoothStep(t / strike.attackSeconds) : 1.0;
    double value = 0;
    for (const Partial& p : partials) {
      value +=
          p.level * std::exp(-t / p.decaySeconds) * std::sin(2 * kPi * strike.pitch * p.ratio * t);
    }
    value *= attack * strike.gain;
    if (out.channels == 1) {
      out.At(frame, 0) += static_cast<float>(value);
    } else {
      out.At(frame, 0) += static_cast<float>(value * LeftGain(strike.pan));
      out.At(frame, 1) += static_cast<float>(value * RightGain(strike.pan));
    }
  }
}

// The state must never be zero, since xorshift would then stay at zero; the constructor turns a
// zero seed into 1.
float Noise::Next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

// A 180 Hz cutoff at 44100 gives about 0.025, so each sample moves the output 2.5% of the way to
// the input.
LowPass::LowPass(double cutoffHz, int rate)
    : coefficient_(static_cast<float>(1.0 - std::exp(-2 * kPi * cutoffHz / rate))) {}

double SmoothStep(double t) {
  // Clamping lets callers pass times beyond the fade: the gain then simply holds at 0 or 1.
  t = std::clamp(t, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(kPi * t);
}

// The squares of the two gains sum to 1: centre gives 0.707 on both sides, and -1 gives left 1,
// right 0.
double LeftGain(double pan) { return std::cos((std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4); }
double RightGain(double pan) { return std::sin((std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4); }

}  // namespace SoundGen
