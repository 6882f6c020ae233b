/*
 * Walks the chunks of the file from the front, each with an 8-byte head of name and size. The
 * format chunk fills in channels, rate and block size; the data chunk then gives the frame count
 * and ends the walk, so the format chunk has to come first. Other chunks are stepped over by their
 * size.
 */
#include "platform/engine/audio/WavHeaderReader.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

ClipInspection Failure(std::string error) { return {std::nullopt, std::move(error)}; }

bool IsPlayableFormat(uint16_t tag) {
  return tag == kFormatPcm || tag == kFormatFloat || tag == kFormatExtensible;
}

}  // namespace

ClipInspection WavHeaderReader::Read(const ByteReader& bytes) {
  if (!bytes.Matches(0, "RIFF") || !bytes.Matches(8, "WAVE"))
    return Failure("not a RIFF/WAVE file");
  ClipFormat format{ClipFormat::Encoding::Wav};
  int blockAlign = 0;
  // The chunks start after "RIFF", a 4-byte size and "WAVE".
  size_t offset = 12;
  while (bytes.Has(offset, 8)) {
    const uint32_t chunkSize = bytes.U32(offset + 4);
    const size_t body = offset + 8;
    if (bytes.Matches(offset, "fmt ")) {
      if (chunkSize < 16 || !bytes.Has(body, 16)) return Failure("the format chunk is too short");
      if (!IsPlayableFormat(bytes.U16(body)))
        return Failure("the WAV sample encoding is not PCM or float");
      format.channels = bytes.U16(body + 2);
      format.sampleRate = static_cast<int>(bytes.U32(body + 4));
      blockAlign = bytes.U16(body + 12);
      if (format.channels == 0 || format.sampleRate <= 0 || blockAlign == 0) {
        return Failure("the WAV format chunk has zero channels, rate or block size");
      }
    } else if (bytes.Matches(offset, "data")) {
      // The block size is still 0 until a format chunk has been read, so it also tells whether one
      // was seen.
      if (blockAlign == 0) return Failure("the data chunk comes before the format chunk");
      // The loop condition has shown that the 8-byte head fits, so body is at most the file size
      // and the subtraction cannot wrap.
      const size_t available = std::min<size_t>(chunkSize, bytes.Size() - body);
      // An incomplete last block is dropped: 1002 bytes in blocks of 4 give 250 frames.
      format.frames = static_cast<int64_t>(available / static_cast<size_t>(blockAlign));
      return {format, {}};
    }
    // Chunks are padded to an even size.
    const uint64_t next = static_cast<uint64_t>(body) + chunkSize + (chunkSize & 1u);
    if (next > bytes.Size()) break;
    offset = static_cast<size_t>(next);
  }
  return Failure("the WAV file has no data chunk");
}

}  // namespace Engine
