#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

// Little-endian reads at fixed offsets of a byte span, for the header parsers. Callers check
// Has() before reading; a read never goes past the span.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  size_t Size() const { return bytes_.size(); }
  bool Has(size_t offset, size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  uint8_t U8(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }
  uint16_t U16(size_t offset) const {
    return static_cast<uint16_t>(U8(offset) | U8(offset + 1) << 8);
  }
  uint32_t U32(size_t offset) const {
    return static_cast<uint32_t>(U16(offset)) | static_cast<uint32_t>(U16(offset + 2)) << 16;
  }
  uint64_t U64(size_t offset) const {
    return static_cast<uint64_t>(U32(offset)) | static_cast<uint64_t>(U32(offset + 4)) << 32;
  }
  bool Matches(size_t offset, std::string_view text) const {
    if (!Has(offset, text.size())) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (U8(offset + i) != static_cast<uint8_t>(text[i])) return false;
    }
    return true;
  }
  std::span<const std::byte> Slice(size_t offset, size_t count) const {
    return bytes_.subspan(offset, count);
  }

 private:
  std::span<const std::byte> bytes_;
};

}  // namespace Engine
