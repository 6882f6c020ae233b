/*
 * Writes a 44-byte header followed by the interleaved samples. The sizes in the header are
 * computed from the sample count beforehand, so the file is written in one forward pass.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace SoundGen {
namespace {

// Low byte first, as WAV requires: 44100 in four bytes becomes 44 AC 00 00 in hex.
void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Put(std::ofstream& out, std::string_view tag) {
  out.write(tag.data(), static_cast<std::streamsize>(tag.size()));
}

}  // namespace

bool WriteWav(const Signal& signal, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto channels = static_cast<uint32_t>(signal.channels);
  const auto rate = static_cast<uint32_t>(signal.rate);
  const auto dataBytes = static_cast<uint32_t>(signal.samples.size() * 2);
  Put(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (float s : signal.samples) {
    // Scaling by 32767 keeps +1 within int16_t; -1 becomes -32767.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<uint16_t>(value), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace SoundGen
