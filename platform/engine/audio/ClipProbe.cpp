/*
 * Picks the header parser from the first four bytes alone, ignoring any file name; input too short
 * to hold a tag matches neither and gets an error.
 */
#include "platform/engine/audio/ClipFormat.h"
#include "platform/engine/audio/OggVorbisHeaderReader.h"
#include "platform/engine/audio/WavHeaderReader.h"

namespace Engine {

ClipInspection ClipProbe::Inspect(std::span<const std::byte> bytes) {
  const ByteReader reader(bytes);
  if (reader.Matches(0, "RIFF")) return WavHeaderReader::Read(reader);
  if (reader.Matches(0, "OggS")) return OggVorbisHeaderReader::Read(reader);
  if (bytes.empty()) return {std::nullopt, "the file is empty"};
  return {std::nullopt, "not a WAV or Ogg Vorbis file"};
}

}  // namespace Engine
