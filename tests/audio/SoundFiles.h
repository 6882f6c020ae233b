#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace AudioTests {

// Bytes of a WAV file made in memory, for header cases no real file shows.
struct WavShape {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  uint32_t frames = 0;
  // Claimed size of the data chunk when it should differ from the bytes written.
  std::optional<uint32_t> claimedDataBytes = std::nullopt;
  // A chunk of this many bytes before "fmt ", to check chunk skipping and padding.
  std::optional<uint32_t> leadingChunkBytes = std::nullopt;
};
std::vector<std::byte> MakeWav(const WavShape& shape);

std::vector<std::byte> ReadBytes(const std::filesystem::path& path);

// A synthesised sound as the app finds it ("click.wav"); no value when it was not generated.
std::optional<std::filesystem::path> GeneratedSound(const std::string& file);

// The samples of a 16-bit PCM WAV, per channel, scaled to -1..1.
std::vector<std::vector<float>> ReadPcm16(const std::vector<std::byte>& wav);

}  // namespace AudioTests
