// The rain screen's six layers and its thunder. The layers are mixed together at full volume, so
// each sits in its own band (hiss, patter, glass, gurgle, roar, rumble), and their peaks are set so
// that all six together stay below full scale. Every layer is a loop: noise beds are folded over
// their join, drops are strikes that wrap round, and slow swells complete whole cycles within the
// loop.
#include <cmath>

#include "tools/soundgen/Finishing.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace SoundGen {
namespace {

constexpr int kRate = 44100;
constexpr double kLoopSeconds = 16.0;
constexpr double kFoldSeconds = 2.0;

// A whole number of swells over the loop, so the level at the join is the level at the start.
double Swell(double t, double cycles, double depth) {
  return 1.0 - depth * (0.5 - 0.5 * std::cos(2 * kPi * cycles * t / kLoopSeconds));
}

// Band-limited noise (between `lowHz` and `highHz`) under a swell, over the loop plus the
// stretch that FoldIntoLoop lays over its start.
Signal NoiseBed(uint32_t seed, double lowHz, double highHz, double cycles, double depth) {
  Signal out(kRate, 2, kLoopSeconds + kFoldSeconds);
  for (int c = 0; c < 2; ++c) {
    Noise noise(seed + static_cast<uint32_t>(c));
    LowPass high1(highHz, kRate), high2(highHz, kRate);
    LowPass low1(lowHz, kRate), low2(lowHz, kRate);
    for (size_t i = 0; i < out.Frames(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const float band = high2.Process(high1.Process(noise.Next()));
      const float shaped = band - low2.Process(low1.Process(band));
      out.At(i, c) = static_cast<float>(shaped * Swell(t, cycles, depth));
    }
  }
  FoldIntoLoop(out, kFoldSeconds);
  return out;
}

// Drops as short strikes at random places; they wrap round the loop's end.
void AddDrops(Signal& out, uint32_t seed, int count, double lowHz, double highHz, double decay,
              double gain) {
  Noise random(seed);
  for (int i = 0; i < count; ++i) {
    const double pitch = lowHz + (highHz - lowHz) * random.Unit();
    const double level = gain * (0.3 + 0.7 * random.Unit() * random.Unit());
    AddStrike(out, {pitch, random.Unit() * out.Seconds(), 0.0006, level, random.Next() * 0.8, true},
              {{1.0, 1.0, decay}, {1.6, 0.3, decay * 0.5}});
  }
}

// A drop falling into standing water: a sine whose pitch rises as it fades, written circularly.
void AddPlink(Signal& out, double at, double pitch, double gain, double pan) {
  const auto first = static_cast<size_t>(at * out.rate);
  const auto length = static_cast<size_t>(0.09 * out.rate);
  double phase = 0;
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / out.rate;
    phase += 2 * kPi * pitch * (1 + 1.4 * t / 0.09) / out.rate;
    const double value = gain * SmoothStep(t / 0.003) * std::exp(-t / 0.025) * std::sin(phase);
    const size_t frame = (first + i) % out.Frames();
    out.At(frame, 0) += static_cast<float>(value * LeftGain(pan));
    out.At(frame, 1) += static_cast<float>(value * RightGain(pan));
  }
}

void Add(Signal& into, const Signal& layer, double gain) {
  for (size_t i = 0; i < into.samples.size() && i < layer.samples.size(); ++i) {
    into.samples[i] += static_cast<float>(layer.samples[i] * gain);
  }
}

}  // namespace

Signal MakeRainDrizzle() {
  // A fine, even hiss, high and airy.
  Signal out = NoiseBed(101, 1800, 7000, 2, 0.25);
  NormalizePeak(out, -14);
  return out;
}

Signal MakeRainLeaves() {
  // Many small taps on leaves, a soft patter over a faint bed.
  Signal out = NoiseBed(111, 900, 3000, 1, 0.2);
  for (float& s : out.samples) s *= 0.15f;
  AddDrops(out, 113, 900, 1400, 3400, 0.006, 0.35);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeRainWindow() {
  // Fewer, glassier drops striking a pane, ringing a little longer.
  Signal out(kRate, 2, kLoopSeconds);
  Noise random(121);
  for (int i = 0; i < 110; ++i) {
    const double pitch = 2600 + 2400 * random.Unit();
    AddStrike(out,
              {pitch, random.Unit() * kLoopSeconds, 0.0004, 0.25 + 0.5 * random.Unit(),
               random.Next() * 0.9, true},
              {{1.0, 1.0, 0.018}, {2.41, 0.35, 0.01}, {3.9, 0.12, 0.006}});
  }
  NormalizePeak(out, -14);
  return out;
}

Signal MakeRainGutter() {
  // Water running along a gutter: a low trickle and drops plinking into a pool, in a loose rhythm.
  Signal out = NoiseBed(131, 250, 1100, 4, 0.5);
  for (float& s : out.samples) s *= 0.35f;
  Noise random(137);
  for (double at = 0.2; at < kLoopSeconds; at += 0.35 + 0.5 * random.Unit()) {
    AddPlink(out, at, 420 + 380 * random.Unit(), 0.5 + 0.4 * random.Unit(), random.Next() * 0.5);
  }
  NormalizePeak(out, -13);
  return out;
}

Signal MakeRainHeavy() {
  // A full downpour: a broad roar that swells gently in gusts.
  Signal out = NoiseBed(141, 220, 4500, 3, 0.35);
  Add(out, NoiseBed(143, 60, 500, 2, 0.5), 0.5);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeRainRumble() {
  // A far storm: deep, slow swells felt more than heard.
  Signal out = NoiseBed(151, 25, 140, 2, 0.7);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeThunder() {
  // Far-off thunder: a soft rise into two slow rolls and a long fade; no crack, nothing sudden.
  Signal out(kRate, 2, 7.0);
  for (int c = 0; c < 2; ++c) {
    Noise noise(161 + static_cast<uint32_t>(c));
    LowPass first(180, kRate), second(180, kRate), third(300, kRate);
    for (size_t i = 0; i < out.Frames(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double envelope = SmoothStep(t / 0.6) *
                              (0.55 + 0.45 * std::exp(-std::pow((t - 1.2) / 0.5, 2)) +
                               0.35 * std::exp(-std::pow((t - 2.6) / 0.7, 2))) *
                              std::exp(-t / 2.6);
      out.At(i, c) =
          static_cast<float>(envelope * third.Process(second.Process(first.Process(noise.Next()))));
    }
  }
  FadeEdges(out, 0, 2.0);
  NormalizePeak(out, -10);
  return out;
}

}  // namespace SoundGen
