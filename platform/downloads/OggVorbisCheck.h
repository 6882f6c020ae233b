#pragma once

#include <cstddef>
#include <span>

namespace Platform {

// Whether bytes are one whole Ogg Vorbis stream: every page complete up to the last, which ends
// the stream, and every packet decodable with libvorbisfile. A cut-off download or an HTML error
// page fails, so it never reaches a player as a clip that stops half-way. Decodes the whole
// stream, so it belongs on a worker thread.
class OggVorbisCheck {
 public:
  static bool IsComplete(std::span<const std::byte> bytes);
  // Only the page structure, without decoding.
  static bool PagesAreWhole(std::span<const std::byte> bytes);
};

}  // namespace Platform
