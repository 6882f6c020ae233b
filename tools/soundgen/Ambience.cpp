// Long ambient loops. Tonal layers are rendered circularly (whatever runs past the end
// continues at the start), and noise layers either swell to zero at the join or are folded
// over it, so every loop repeats without a seam.
#include <array>
#include <cmath>

#include "tools/soundgen/Finishing.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace SoundGen {
namespace {

constexpr int kRate = 44100;

// A sustained pad note with slow rise and fall, as two slightly detuned voices spread apart.
void AddPadNote(Signal& out, double pitch, double start, double duration, double gain) {
  const size_t frames = out.Frames();
  const double rise = 3.0;
  const auto first =
      static_cast<size_t>(std::fmod(start + out.Seconds(), out.Seconds()) * out.rate);
  const auto length = static_cast<size_t>(duration * out.rate);
  const std::array<double, 2> detune{0.9985, 1.0015};
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / out.rate;
    const double envelope = gain * SmoothStep(t / rise) * SmoothStep((duration - t) / rise);
    const size_t frame = (first + i) % frames;
    for (int voice = 0; voice < 2; ++voice) {
      const double w = 2 * kPi * pitch * detune[static_cast<size_t>(voice)] * t;
      const double value =
          envelope * (std::sin(w) + 0.25 * std::sin(2 * w) + 0.08 * std::sin(3 * w));
      out.At(frame, voice) += static_cast<float>(value * 0.8);
      out.At(frame, 1 - voice) += static_cast<float>(value * 0.2);
    }
  }
}

void AddChords(Signal& out) {
  // C, A minor, F, G: eight seconds each, overlapping by three.
  const std::array<std::array<double, 4>, 4> chords{{
      {130.81, 196.00, 329.63, 493.88},
      {110.00, 164.81, 261.63, 392.00},
      {87.31, 130.81, 220.00, 329.63},
      {98.00, 146.83, 246.94, 293.66},
  }};
  for (size_t c = 0; c < chords.size(); ++c) {
    for (size_t n = 0; n < 4; ++n) {
      AddPadNote(out, chords[c][n], 8.0 * static_cast<double>(c) - 1.5, 11.0, n == 0 ? 0.5 : 0.28);
    }
  }
}

void AddPlucks(Signal& out) {
  // Sparse kalimba notes on a pentatonic scale, each with two soft echoes across the field.
  const std::array<double, 6> scale{523.25, 587.33, 659.26, 783.99, 880.00, 1046.50};
  const std::vector<Partial> tine{{1.0, 1.0, 0.7}, {5.93, 0.08, 0.05}};
  Noise chance(7);
  for (double at = 1.0; at < out.Seconds(); at += 2.0) {
    if (chance.Unit() < 0.45) continue;
    const double pitch = scale[static_cast<size_t>(chance.Unit() * scale.size()) % scale.size()];
    const double pan = chance.Next() * 0.6;
    AddStrike(out, {pitch, at, 0.01, 0.12, pan, true}, tine);
    AddStrike(out, {pitch, at + 0.375, 0.01, 0.05, -pan, true}, tine);
    AddStrike(out, {pitch, at + 0.75, 0.01, 0.02, pan, true}, tine);
  }
}

void AddSea(Signal& out, double swellSeconds, double level) {
  // Deep filtered noise in slow swells; each swell is silent at the loop's join.
  for (int c = 0; c < out.channels; ++c) {
    Noise noise(static_cast<uint32_t>(11 + c));
    LowPass first(450, out.rate);
    LowPass second(450, out.rate);
    for (size_t i = 0; i < out.Frames(); ++i) {
      const double t = static_cast<double>(i) / out.rate;
      const double swell = 0.5 - 0.5 * std::cos(2 * kPi * t / swellSeconds);
      out.At(i, c) +=
          static_cast<float>(level * swell * second.Process(first.Process(noise.Next())));
    }
  }
}

}  // namespace

Signal MakeAmbientHome() {
  Signal out(kRate, 2, 32.0);
  AddChords(out);
  AddPlucks(out);
  AddSea(out, 8.0, 0.9);
  NormalizePeak(out, -9);
  return out;
}

Signal MakeRainLoop() {
  // Soft rain: a bed of band-limited noise and many small drops, folded into a 20-second loop.
  Signal out(kRate, 2, 22.0);
  for (int c = 0; c < 2; ++c) {
    Noise noise(static_cast<uint32_t>(23 + c));
    LowPass high(2800, kRate);
    LowPass low(350, kRate);
    for (size_t i = 0; i < out.Frames(); ++i) {
      const float filtered = high.Process(noise.Next());
      out.At(i, c) += 0.5f * (filtered - low.Process(filtered));
    }
  }
  Noise drops(31);
  for (int i = 0; i < 500; ++i) {
    const double at = drops.Unit() * (out.Seconds() - 0.1);
    AddStrike(out,
              {2000 + 3000 * drops.Unit(), at, 0.0005, 0.03 + 0.08 * drops.Unit(), drops.Next()},
              {{1.0, 1.0, 0.004}});
  }
  FoldIntoLoop(out, 2.0);
  NormalizePeak(out, -12);
  return out;
}

}  // namespace SoundGen
