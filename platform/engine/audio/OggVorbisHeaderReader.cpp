/*
 * Finds a stream's format and length by looking at its first and last usable pages. Read checks
 * the page at offset 0, takes version, channels and rate from fixed places in its body, then has
 * LastGranule walk backwards for a page with the same serial. Both go through ReadPage, which
 * checks sizes before it reads and compares the checksum last, so the offsets in a returned Page
 * lie within the file. No state is kept between calls except the checksum table, built on first
 * use.
 */
#include "platform/engine/audio/OggVorbisHeaderReader.h"

#include <array>
#include <optional>

namespace Engine {
namespace {

constexpr size_t kPageHeaderSize = 27;
constexpr uint8_t kBeginningOfStream = 0x02;
constexpr uint64_t kNoGranule = ~uint64_t{0};

struct Page {
  uint8_t headerType = 0;
  uint64_t granule = 0;
  uint32_t serial = 0;
  size_t bodyOffset = 0;
  size_t bodySize = 0;
};

// The Ogg checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, starting at zero.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

uint32_t PageCrc(const ByteReader& bytes, size_t offset, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    // The checksum is computed with its own field (bytes 22 to 25) taken as zero.
    const uint8_t byte = (i >= 22 && i < 26) ? 0 : bytes.U8(offset + i);
    // The top byte of the running value, mixed with the next input byte, picks the table entry,
    // which does eight single-bit steps at once.
    crc = (crc << 8) ^ CrcTable()[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

// The page that starts at `offset`, when it is whole and its checksum holds.
std::optional<Page> ReadPage(const ByteReader& bytes, size_t offset) {
  if (!bytes.Matches(offset, "OggS") || !bytes.Has(offset, kPageHeaderSize)) return std::nullopt;
  if (bytes.U8(offset + 4) != 0) return std::nullopt;
  const size_t segments = bytes.U8(offset + 26);
  if (!bytes.Has(offset + kPageHeaderSize, segments)) return std::nullopt;
  size_t bodySize = 0;
  // Each table entry adds 0 to 255 bytes to the body. With two entries of 255 and 10, the body is
  // 265 bytes long and starts 29 bytes after the page does (27 + 2).
  for (size_t i = 0; i < segments; ++i) bodySize += bytes.U8(offset + kPageHeaderSize + i);
  const size_t bodyOffset = offset + kPageHeaderSize + segments;
  if (!bytes.Has(bodyOffset, bodySize)) return std::nullopt;
  if (PageCrc(bytes, offset, bodyOffset + bodySize - offset) != bytes.U32(offset + 22)) {
    return std::nullopt;
  }
  return Page{bytes.U8(offset + 5), bytes.U64(offset + 6), bytes.U32(offset + 14), bodyOffset,
              bodySize};
}

// The granule position of the last good page of `serial`, searching back from the end.
std::optional<uint64_t> LastGranule(const ByteReader& bytes, uint32_t serial) {
  // The decrement happens in the test, so a 100-byte file starts at 74 and first tries 73, the
  // last place where a 27-byte header fits. Read has already found a whole page at 0, so the size
  // is at least 27 and the subtraction cannot wrap.
  for (size_t offset = bytes.Size() - kPageHeaderSize + 1; offset-- > 0;) {
    if (bytes.U8(offset) != 'O') continue;
    const auto page = ReadPage(bytes, offset);
    // A granule of all ones marks a page on which no packet ends, so it carries no position and
    // the search goes on to earlier pages.
    if (page && page->serial == serial && page->granule != kNoGranule) return page->granule;
  }
  return std::nullopt;
}

ClipInspection Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ClipInspection OggVorbisHeaderReader::Read(const ByteReader& bytes) {
  const auto first = ReadPage(bytes, 0);
  if (!first || !(first->headerType & kBeginningOfStream))
    return Failure("not a whole Ogg page at the start");
  // Identification header: packet type 1, "vorbis", version, channels, sample rate.
  const size_t id = first->bodyOffset;
  // The 16 bytes are the type (1), the name (6), the version (4), the channel count (1) and the
  // rate (4), which puts the last three at 7, 11 and 12.
  if (first->bodySize < 16 || bytes.U8(id) != 1 || !bytes.Matches(id + 1, "vorbis")) {
    return Failure("the Ogg stream is not Vorbis");
  }
  ClipFormat format{ClipFormat::Encoding::OggVorbis};
  format.channels = bytes.U8(id + 11);
  format.sampleRate = static_cast<int>(bytes.U32(id + 12));
  // A rate too large for int turns negative in the cast above and is refused here together with
  // zero.
  if (bytes.U32(id + 7) != 0 || format.channels == 0 || format.sampleRate <= 0) {
    return Failure("the Vorbis identification header is invalid");
  }
  const auto granule = LastGranule(bytes, first->serial);
  // The upper limit keeps the cast to a signed frame count from going negative.
  if (!granule || *granule > static_cast<uint64_t>(INT64_MAX)) {
    return Failure("the Ogg stream has no page with a sample position");
  }
  format.frames = static_cast<int64_t>(*granule);
  return {format, {}};
}

}  // namespace Engine
