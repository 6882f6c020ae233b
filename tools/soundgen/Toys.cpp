// The fidget toys' clicks: small, dry mechanical sounds, each with a rounded onset.
#include "tools/soundgen/Finishing.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Synth.h"

namespace SoundGen {

Signal MakeFidgetClick() {
  // A clicky button: the snap of a dome going down, then a softer one as it springs back.
  Signal out(44100, 1, 0.12);
  AddStrike(out, {2100, 0, 0.0005, 1.0},
            {{1.0, 1.0, 0.004}, {1.7, 0.4, 0.002}, {0.45, 0.3, 0.008}});
  AddStrike(out, {1700, 0.045, 0.0005, 0.45}, {{1.0, 1.0, 0.004}, {0.5, 0.3, 0.006}});
  FadeEdges(out, 0, 0.03);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeSwitchClick() {
  // A rocker switch: a lower, rounder "thock".
  Signal out(44100, 1, 0.15);
  AddStrike(out, {720, 0, 0.001, 1.0}, {{1.0, 1.0, 0.012}, {2.6, 0.35, 0.005}, {0.5, 0.4, 0.02}});
  FadeEdges(out, 0, 0.05);
  NormalizePeak(out, -12);
  return out;
}

Signal MakeGearTick() {
  // One tooth of a ratchet passing: the lightest tick, since it repeats quickly.
  Signal out(44100, 1, 0.05);
  AddStrike(out, {3000, 0, 0.0004, 1.0}, {{1.0, 1.0, 0.0025}, {0.6, 0.4, 0.004}});
  FadeEdges(out, 0, 0.015);
  NormalizePeak(out, -15);
  return out;
}

}  // namespace SoundGen
