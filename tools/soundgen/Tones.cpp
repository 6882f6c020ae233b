// Warm tones for the calming activities.
#include "tools/soundgen/Finishing.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace SoundGen {

Signal MakeKalimba(double pitch) {
  // A tine: a clear fundamental with quickly fading inharmonic overtones.
  Signal out(44100, 1, 2.5);
  AddStrike(out, {pitch, 0, 0.003, 1.0},
            {{1.0, 1.0, 0.8}, {3.0, 0.05, 0.15}, {5.93, 0.12, 0.06}, {9.1, 0.04, 0.03}});
  FadeEdges(out, 0, 0.4);
  NormalizePeak(out, -10);
  return out;
}

Signal MakeSingingBowl() {
  // A felt mallet on a bowl: inharmonic partials, each a slightly detuned pair so it beats
  // slowly, with a long soft decay.
  const std::vector<Partial> bowl{
      {1.0, 1.0, 5.0}, {2.76, 0.5, 3.5}, {5.12, 0.2, 2.0}, {8.5, 0.06, 1.0}};
  Signal out(44100, 2, 12.0);
  AddStrike(out, {196.0, 0, 0.03, 0.5, -0.3}, bowl);
  AddStrike(out, {196.0 * 1.0025, 0, 0.03, 0.5, 0.3}, bowl);
  FadeEdges(out, 0, 2.5);
  NormalizePeak(out, -10);
  return out;
}

Signal MakeMimicTone(double pitch) {
  // A soft glass bell, short enough that four of them a second never blur together.
  Signal out(44100, 1, 0.9);
  AddStrike(out, {pitch, 0, 0.006, 1.0}, {{1.0, 1.0, 0.3}, {2.0, 0.2, 0.12}, {3.01, 0.05, 0.06}});
  FadeEdges(out, 0, 0.25);
  NormalizePeak(out, -12);
  return out;
}

Signal MakePairFound() {
  // Two notes rising a major third, quick and light.
  const std::vector<Partial> bell{{1.0, 1.0, 0.3}, {2.0, 0.25, 0.15}, {3.0, 0.06, 0.08}};
  Signal out(44100, 1, 0.9);
  AddStrike(out, {587.33, 0.0, 0.004, 0.6}, bell);
  AddStrike(out, {739.99, 0.1, 0.004, 0.6}, bell);
  FadeEdges(out, 0, 0.25);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeBoardWon() {
  // A gentle rising arpeggio of the pentatonic set, spread a little across the stereo field.
  const std::vector<Partial> bell{{1.0, 1.0, 0.6}, {2.0, 0.3, 0.3}, {3.0, 0.08, 0.15}};
  Signal out(44100, 2, 2.2);
  const double notes[] = {523.25, 587.33, 659.26, 783.99, 1046.50};
  for (int i = 0; i < 5; ++i) {
    AddStrike(out, {notes[i], 0.12 * i, 0.005, 0.5, -0.4 + 0.2 * i}, bell);
  }
  FadeEdges(out, 0, 0.5);
  NormalizePeak(out, -10);
  return out;
}

}  // namespace SoundGen
