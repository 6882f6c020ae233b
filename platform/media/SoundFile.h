#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// What a sound file holds, read through libsndfile without decoding it.
struct SoundCheck {
  // "wav", "ogg", "mp3" or "flac"; empty when the bytes are no sound libsndfile knows.
  std::string format;
  double seconds = 0;
};

// Sounds a person brings in: Ogg Vorbis, WAV, MP3 and FLAC through libsndfile. The engine plays
// WAV and Ogg Vorbis itself; the others are decoded here into a WAV image it can play.
class SoundFile {
 public:
  // Decoding stops after this long, so a long recording cannot fill memory.
  static constexpr double kMaxDecodeSeconds = 8 * 60;

  static SoundCheck Inspect(const std::filesystem::path& path);
  // The whole sound (up to kMaxDecodeSeconds) as a 16-bit PCM WAV file image; nothing when it
  // could not be decoded. Safe to call from a worker thread.
  static std::optional<std::vector<std::byte>> DecodeToWav(const std::filesystem::path& path);
  // A 16-bit PCM WAV image of `samples` (mono or interleaved).
  static std::vector<std::byte> WavImage(const std::vector<short>& samples, int rate, int channels);
};

}  // namespace Platform
