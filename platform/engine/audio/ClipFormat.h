#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// What a sound file holds, read from its headers without decoding a sample: enough to know how
// long a clip lasts when no audio device is there to play it.
struct ClipFormat {
  enum class Encoding { Wav, OggVorbis };

  Encoding encoding = Encoding::Wav;
  int sampleRate = 0;
  int channels = 0;
  int64_t frames = 0;  // samples per channel

  double LengthSeconds() const {
    return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0;
  }
};

// The outcome of reading a sound file's headers: the format, or why the bytes are not a sound
// this engine plays.
struct ClipInspection {
  std::optional<ClipFormat> format;
  std::string error;
};

// Reads WAV (RIFF) and Ogg Vorbis headers from the bytes of a whole file. It never decodes audio
// and never trusts a size field beyond the bytes it was given.
class ClipProbe {
 public:
  static ClipInspection Inspect(std::span<const std::byte> bytes);
};

}  // namespace Engine
