#pragma once

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// Scales the signal so its highest sample sits at `peakDbfs` (for example -9). Every sound is
// levelled this way so none is louder than the others meant to sit beside it.
void NormalizePeak(Signal& signal, double peakDbfs);
// Fades the first and last `seconds` in and out, so a one-shot starts and ends at silence.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);
// Folds the last `crossfadeSeconds` of the signal over its start and drops them, so playing the
// result in a loop has no seam: the join is the same crossfade as anywhere inside.
void FoldIntoLoop(Signal& signal, double crossfadeSeconds);
// The highest absolute sample, in dBFS.
double PeakDbfs(const Signal& signal);

}  // namespace SoundGen
