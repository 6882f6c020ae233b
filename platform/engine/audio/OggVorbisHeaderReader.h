#pragma once

#include "platform/engine/audio/ByteReader.h"
#include "platform/engine/audio/ClipFormat.h"

namespace Engine {

// Reads the length of an Ogg Vorbis stream without decoding it: the sample rate and channels
// from the identification header on the first page, the sample count from the granule position
// of the stream's last page. Pages whose checksum fails are skipped, so a damaged tail gives the
// length up to the last good page rather than a wild value.
class OggVorbisHeaderReader {
 public:
  static ClipInspection Read(const ByteReader& bytes);
};

}  // namespace Engine
