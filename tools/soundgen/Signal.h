/*
 * Sample buffer that the recipes fill and the writer reads. Length is derived from the vector, so
 * resizing `samples` changes Frames() and Seconds(); its size must stay a multiple of `channels`,
 * which must not be zero.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace SoundGen {

// A sound being made: interleaved float samples in -1..1 at a sample rate.
struct Signal {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  Signal() = default;
  // Starts silent so that tones can be added. The 0.5 rounds to the nearest frame.
  Signal(int rate, int channels, double seconds)
      : rate(rate),
        channels(channels),
        samples(static_cast<size_t>(seconds * rate + 0.5) * static_cast<size_t>(channels), 0.0f) {}

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
  float& At(size_t frame, int channel) {
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
  }
  float At(size_t frame, int channel) const {
    return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
  }
};

}  // namespace SoundGen
