// The singing bowl's loop and the hummed chant. Loops are built of tones whose frequencies are
// rounded to whole cycles of the loop, so a sustained tone meets itself at the join, and of
// strikes or phrases that wrap round the loop's end; every tone starts at a zero crossing, so a
// loop also begins without a click after silence.
#include <array>
#include <cmath>

#include "tools/soundgen/Finishing.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace SoundGen {
namespace {

constexpr int kRate = 44100;

// The nearest frequency that completes a whole number of cycles in `seconds`.
double Periodic(double hz, double seconds) { return std::round(hz * seconds) / seconds; }

// A tone held for the whole signal, with a slow tremolo of whole cycles; periodic over it.
void AddHeld(Signal& out, double hz, double gain, double pan, double tremoloCycles) {
  const double seconds = out.Seconds();
  const double f = Periodic(hz, seconds);
  for (size_t i = 0; i < out.Frames(); ++i) {
    const double t = static_cast<double>(i) / out.rate;
    const double tremolo = 0.75 + 0.25 * std::cos(2 * kPi * tremoloCycles * t / seconds);
    const double value = gain * tremolo * std::sin(2 * kPi * f * t);
    out.At(i, 0) += static_cast<float>(value * LeftGain(pan));
    out.At(i, 1) += static_cast<float>(value * RightGain(pan));
  }
}

// A drone of a fundamental and its fifth, each a slowly beating pair; periodic over the signal.
void AddDrone(Signal& out, double root, double gain) {
  AddHeld(out, root, gain, -0.3, 1);
  AddHeld(out, root + 0.25, gain * 0.8, 0.3, 2);
  AddHeld(out, root * 1.5, gain * 0.45, 0.2, 3);
  AddHeld(out, root * 2, gain * 0.25, -0.2, 2);
}

// One hummed phrase on `pitch`: a nasal "mmm", harmonics falling off steeply with a small lift
// near 250 Hz, a slow vibrato, a soft rise and fall. Written circularly from `start`.
void AddHum(Signal& out, double pitch, double start, double duration, double gain) {
  const auto first = static_cast<size_t>(start * out.rate);
  const auto length = static_cast<size_t>(duration * out.rate);
  std::array<double, 10> levels{};
  for (size_t h = 0; h < levels.size(); ++h) {
    const double hz = pitch * static_cast<double>(h + 1);
    const double nasal = 1.0 + 1.2 * std::exp(-std::pow((hz - 250) / 120, 2));
    levels[h] = nasal / std::pow(static_cast<double>(h + 1), 1.8);
  }
  double phase = 0;
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / out.rate;
    const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 4.8 * t) * SmoothStep(t / 1.5);
    phase += 2 * kPi * pitch * vibrato / out.rate;
    const double envelope = gain * SmoothStep(t / 0.9) * SmoothStep((duration - t) / 1.4);
    double value = 0;
    for (size_t h = 0; h < levels.size(); ++h)
      value += levels[h] * std::sin(phase * static_cast<double>(h + 1));
    const size_t frame = (first + i) % out.Frames();
    out.At(frame, 0) += static_cast<float>(envelope * value * 0.72);
    out.At(frame, 1) += static_cast<float>(envelope * value * 0.69);
  }
}

constexpr double kChantRoot = 110.0;        // A2: the drone
constexpr double kChantLoopSeconds = 16.0;  // four phrases of four seconds
constexpr double kChantIntroSeconds = 8.0;  // the drone is periodic over it too
constexpr double kDroneGain = 0.18;
constexpr double kHumGain = 0.55;
// One fixed output gain for the intro and the loop (not levelled each on its own), so the two
// sit at the same loudness.
constexpr float kChantOutput = 0.3f;

void Scale(Signal& out, float gain) {
  for (float& s : out.samples) s *= gain;
}

}  // namespace

Signal MakeSingingBowlLoop() {
  // The bowl sung with a mallet round its rim: a held, slowly beating tone under a gentle strike
  // every twelve seconds.
  const std::vector<Partial> bowl{
      {1.0, 1.0, 5.0}, {2.76, 0.5, 3.5}, {5.12, 0.2, 2.0}, {8.5, 0.06, 1.0}};
  Signal out(kRate, 2, 24.0);
  const double pitch = Periodic(196.0, 24.0);
  AddHeld(out, pitch, 0.22, -0.4, 3);
  AddHeld(out, Periodic(pitch * 1.0025, 24.0), 0.22, 0.4, 2);
  AddHeld(out, Periodic(pitch * 2.76, 24.0), 0.07, 0.1, 5);
  for (double at : {0.5, 12.5}) {
    AddStrike(out, {pitch, at, 0.03, 0.4, -0.3, true}, bowl);
    AddStrike(out, {pitch * 1.0025, at, 0.03, 0.4, 0.3, true}, bowl);
  }
  NormalizePeak(out, -11);
  return out;
}

Signal MakeChantIntro() {
  // The drone rising out of silence under one long hummed note, then settling back to silence.
  // The loop is started by a timer when the intro ends, which lands on a frame up to a frame
  // late; ending in silence makes that moment a breath before the chant instead of a stutter in
  // a held drone.
  Signal out(kRate, 2, kChantIntroSeconds);
  AddDrone(out, Periodic(kChantRoot, kChantIntroSeconds), kDroneGain);
  for (size_t i = 0; i < out.Frames(); ++i) {
    const double gain = SmoothStep(static_cast<double>(i) / out.rate / 4.0);
    out.At(i, 0) *= static_cast<float>(gain);
    out.At(i, 1) *= static_cast<float>(gain);
  }
  AddHum(out, kChantRoot * 2, 1.8, 5.0, kHumGain * 0.8);
  FadeEdges(out, 0, 1.6);
  Scale(out, kChantOutput);
  return out;
}

Signal MakeChantLoop() {
  // Four hummed phrases on a pentatonic line over the drone.
  Signal out(kRate, 2, kChantLoopSeconds);
  AddDrone(out, Periodic(kChantRoot, kChantIntroSeconds), kDroneGain);
  const std::array<double, 4> line{2.0, 2.25, 2.5, 1.5};  // A3, B3, C#4, E3
  for (size_t p = 0; p < line.size(); ++p) {
    AddHum(out, kChantRoot * line[p], 0.2 + 4.0 * static_cast<double>(p), 3.6, kHumGain);
  }
  Scale(out, kChantOutput);
  return out;
}

}  // namespace SoundGen
