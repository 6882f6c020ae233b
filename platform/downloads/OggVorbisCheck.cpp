/*
 * Checks a byte buffer in two passes. PagesAreWhole walks from page header to page header, then
 * Decodes runs libvorbisfile over the same bytes through Read, Seek and Tell, which share the
 * cursor of one MemoryReader. The cheap walk comes first, so broken framing is rejected before any
 * decoding.
 */
#include "platform/downloads/OggVorbisCheck.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Platform {
namespace {

constexpr std::size_t kPageHeader = 27;
constexpr unsigned kEndOfStream = 0x04;

unsigned At(std::span<const std::byte> bytes, std::size_t offset) {
  return static_cast<unsigned>(bytes[offset]);
}

struct MemoryReader {
  std::span<const std::byte> bytes;
  std::size_t at = 0;
};

size_t Read(void* into, size_t size, size_t count, void* source) {
  auto* reader = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  // Rounds down to whole items, as fread does: with 10 bytes left, a request for 3 items of 4
  // copies 8 bytes and returns 2.
  const size_t taken = std::min(reader->bytes.size() - reader->at, size * count) / size * size;
  std::memcpy(into, reader->bytes.data() + reader->at, taken);
  reader->at += taken;
  return taken / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* reader = static_cast<MemoryReader*>(source);
  const auto size = static_cast<ogg_int64_t>(reader->bytes.size());
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->at)
                                                : size;
  const ogg_int64_t target = base + offset;
  // Landing exactly on the end is allowed, because libvorbisfile seeks there to learn the length.
  if (target < 0 || target > size) return -1;
  reader->at = static_cast<std::size_t>(target);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->at); }

bool Decodes(std::span<const std::byte> bytes) {
  MemoryReader reader{bytes};
  OggVorbis_File file;
  ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
  bool whole = ov_pcm_total(&file, -1) > 0;
  char buffer[8192];
  int section = 0;
  while (whole) {
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    // A negative result, such as a gap in the data, fails the whole check instead of being
    // skipped.
    if (got < 0) whole = false;
  }
  ov_clear(&file);
  return whole;
}

}  // namespace

bool OggVorbisCheck::PagesAreWhole(std::span<const std::byte> bytes) {
  std::size_t at = 0;
  bool ended = false;
  while (at < bytes.size()) {
    if (bytes.size() - at < kPageHeader) return false;
    if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) return false;
    const std::size_t segments = At(bytes, at + 26);
    if (bytes.size() - at < kPageHeader + segments) return false;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += At(bytes, at + kPageHeader + i);
    // The segment table gives the body length: two entries of 255 and 10 make a page of 27 + 2 +
    // 265 = 294 bytes.
    const std::size_t page = kPageHeader + segments + body;
    if (bytes.size() - at < page) return false;
    ended = (At(bytes, at + 5) & kEndOfStream) != 0;
    at += page;
  }
  // Only the last page's flag survives the loop; empty input has no page and gives false.
  return ended;
}

bool OggVorbisCheck::IsComplete(std::span<const std::byte> bytes) {
  return PagesAreWhole(bytes) && Decodes(bytes);
}

}  // namespace Platform
