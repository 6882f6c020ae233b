// Short interface sounds: quiet, rounded, with no sharp onset.
#include <cmath>

#include "tools/soundgen/Finishing.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace SoundGen {

Signal MakeClick() {
  // A light wooden tick: a high body that dies within a few milliseconds.
  Signal out(44100, 1, 0.06);
  AddStrike(out, {1350, 0, 0.0008, 1.0},
            {{1.0, 1.0, 0.006}, {2.3, 0.35, 0.003}, {0.5, 0.25, 0.01}});
  FadeEdges(out, 0, 0.02);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeSoftTap() {
  // Lower and rounder than the click, like a fingertip on a table.
  Signal out(44100, 1, 0.2);
  AddStrike(out, {480, 0, 0.002, 1.0}, {{1.0, 1.0, 0.03}, {2.0, 0.25, 0.015}, {3.1, 0.08, 0.008}});
  FadeEdges(out, 0, 0.05);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeSuccessChime() {
  // Two warm bell notes a fifth apart, the second answering the first.
  const std::vector<Partial> bell{
      {1.0, 1.0, 0.45}, {2.0, 0.3, 0.3}, {3.0, 0.1, 0.2}, {4.2, 0.04, 0.12}};
  Signal out(44100, 2, 1.6);
  AddStrike(out, {659.26, 0.0, 0.004, 0.6, -0.2}, bell);
  AddStrike(out, {987.77, 0.14, 0.004, 0.5, 0.2}, bell);
  FadeEdges(out, 0, 0.3);
  NormalizePeak(out, -10);
  return out;
}

Signal MakeBubblePop() {
  // A small bubble: a sine whose pitch rises quickly as it fades.
  Signal out(44100, 1, 0.12);
  double phase = 0;
  for (size_t i = 0; i < out.Frames(); ++i) {
    const double t = static_cast<double>(i) / out.rate;
    const double pitch = 380 * (1 + 2.2 * t / 0.06);
    phase += 2 * kPi * pitch / out.rate;
    out.At(i, 0) =
        static_cast<float>(SmoothStep(t / 0.002) * std::exp(-t / 0.02) * std::sin(phase));
  }
  FadeEdges(out, 0, 0.03);
  NormalizePeak(out, -14);
  return out;
}

}  // namespace SoundGen
