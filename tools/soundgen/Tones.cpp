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

}  // namespace SoundGen
