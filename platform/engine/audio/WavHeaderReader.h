#pragma once

#include "platform/engine/audio/ByteReader.h"
#include "platform/engine/audio/ClipFormat.h"

namespace Engine {

// Reads the format and data chunks of a RIFF/WAVE file. PCM and float samples, plain or in the
// extensible wrapper, are accepted. A data chunk that claims more bytes than the file holds is
// cut to what is there, as a player would do.
class WavHeaderReader {
 public:
  static ClipInspection Read(const ByteReader& bytes);
};

}  // namespace Engine
