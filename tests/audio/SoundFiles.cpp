/*
 * Builds WAV files in memory and reads generated ones back for the audio tests. MakeWav appends
 * header fields through the two Put helpers in file order, then adds silent sample data. ReadPcm16
 * goes the other way, but relies on fixed header offsets, so it does not suit a file with a chunk
 * before "fmt ".
 */
#include "tests/audio/SoundFiles.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/engine/audio/ByteReader.h"
#include "platform/resources/Resources.h"

namespace AudioTests {
namespace {

// Writes the lowest byte first, as WAV requires: 0x1234 in 2 bytes becomes 34 12.
void Put(std::vector<std::byte>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

void Put(std::vector<std::byte>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::byte>(c));
}

}  // namespace

std::vector<std::byte> MakeWav(const WavShape& shape) {
  // Bytes per frame over all channels: 2 channels of 16 bits give 2 * 16 / 8 = 4.
  const uint32_t block = shape.channels * shape.bits / 8u;
  const uint32_t dataBytes = shape.frames * block;
  std::vector<std::byte> out;
  Put(out, "RIFF");
  Put(out, 0, 4);  // not read by players
  Put(out, "WAVE");
  if (shape.leadingChunkBytes) {
    Put(out, "LIST");
    Put(out, *shape.leadingChunkBytes, 4);
    // Chunks are padded to an even length, but the size field leaves the padding out: a size of 3
    // is followed by 4 bytes.
    out.resize(out.size() + *shape.leadingChunkBytes + (*shape.leadingChunkBytes & 1u),
               std::byte{0});
  }
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, shape.formatTag, 2);
  Put(out, shape.channels, 2);
  Put(out, shape.rate, 4);
  Put(out, shape.rate * block, 4);
  Put(out, block, 2);
  Put(out, shape.bits, 2);
  Put(out, "data");
  // Only the size field takes the claimed value; the bytes written below still follow
  // shape.frames, so the two can disagree on purpose.
  Put(out, shape.claimedDataBytes.value_or(dataBytes), 4);
  out.resize(out.size() + dataBytes, std::byte{0});
  return out;
}

std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty vector, not an error.
  std::ifstream file(path, std::ios::binary);
  std::vector<char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::byte> bytes(data.size());
  for (size_t i = 0; i < data.size(); ++i) bytes[i] = static_cast<std::byte>(data[i]);
  return bytes;
}

std::optional<std::filesystem::path> GeneratedSound(const std::string& file) {
  return Platform::Resources::PathOf("sounds/" + file);
}

std::vector<std::vector<float>> ReadPcm16(const std::vector<std::byte>& wav) {
  // Our generator writes the plain 44-byte header: "fmt " at 12, "data" at 36.
  const Engine::ByteReader reader(wav);
  const size_t channels = reader.U16(22);
  const size_t dataBytes = reader.U32(40);
  std::vector<std::vector<float>> result(channels);
  // Stops at the claimed data size or at the real end of the bytes, whichever comes first, and
  // drops an odd last byte.
  for (size_t i = 0; i + 1 < dataBytes && reader.Has(44 + i, 2); i += 2) {
    const auto sample = static_cast<int16_t>(reader.U16(44 + i));
    // Samples are interleaved: in stereo, i = 6 is sample 3 and goes to channel 1. Dividing by
    // 32768 maps -32768 to exactly -1, while 32767 stays just below 1.
    result[(i / 2) % channels].push_back(static_cast<float>(sample) / 32768.0f);
  }
  return result;
}

}  // namespace AudioTests
