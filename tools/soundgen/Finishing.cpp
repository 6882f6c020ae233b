/*
 * Shapes a finished mix in place: fading its edges, folding it into a loop and setting its level.
 * Recipes fade or fold first and call NormalizePeak last, since both earlier steps can change the
 * peak it measures.
 */
#include "tools/soundgen/Finishing.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace SoundGen {

double PeakDbfs(const Signal& signal) {
  float peak = 0;
  for (float s : signal.samples) peak = std::max(peak, std::fabs(s));
  // A peak of 0.5 gives about -6 dBFS. Silence returns -300 because the logarithm of zero is minus
  // infinity.
  return peak > 0 ? 20 * std::log10(peak) : -300.0;
}

void NormalizePeak(Signal& signal, double peakDbfs) {
  const double current = PeakDbfs(signal);
  // Silence has no level to raise, so it is left as it is.
  if (current < -200) return;
  const auto gain = static_cast<float>(std::pow(10.0, (peakDbfs - current) / 20));
  for (float& s : signal.samples) s *= gain;
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
  const size_t frames = signal.Frames();
  // A fade longer than the signal is cut to its length. Where the two fades overlap, their gains
  // multiply.
  const auto in = std::min(frames, static_cast<size_t>(fadeInSeconds * signal.rate));
  const auto out = std::min(frames, static_cast<size_t>(fadeOutSeconds * signal.rate));
  for (size_t i = 0; i < frames; ++i) {
    double gain = 1;
    if (i < in) gain *= SmoothStep(static_cast<double>(i) / static_cast<double>(in));
    // The last frame lands exactly on zero.
    if (i + out >= frames && out > 0)
      gain *= SmoothStep(static_cast<double>(frames - 1 - i) / static_cast<double>(out));
    for (int c = 0; c < signal.channels; ++c) signal.At(i, c) *= static_cast<float>(gain);
  }
}

void FoldIntoLoop(Signal& signal, double crossfadeSeconds) {
  const size_t frames = signal.Frames();
  // Capping the fade at half the frames keeps head and tail apart, so no frame read from the tail
  // has already been overwritten. An 18 second signal with a 2 second fold leaves 16 seconds.
  const auto fade = std::min(frames / 2, static_cast<size_t>(crossfadeSeconds * signal.rate));
  const size_t loop = frames - fade;
  for (size_t i = 0; i < fade; ++i) {
    // Equal-power crossfade: the tail fades out as the head fades in, keeping the level even
    // for uncorrelated material such as noise.
    const double t = static_cast<double>(i) / static_cast<double>(fade);
    const double head = std::sin(t * kPi / 2);
    const double tail = std::cos(t * kPi / 2);
    for (int c = 0; c < signal.channels; ++c) {
      signal.At(i, c) = static_cast<float>(signal.At(i, c) * head + signal.At(loop + i, c) * tail);
    }
  }
  // Output frame 0 is now the old frame `loop`, which originally followed the last frame kept
  // here, so playback continues smoothly across the join.
  signal.samples.resize(loop * static_cast<size_t>(signal.channels));
}

}  // namespace SoundGen
