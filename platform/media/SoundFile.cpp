/*
 * Identifies sound files through libsndfile and decodes them into WAV images held in memory.
 * DecodeToWav collects interleaved 16-bit samples block by block and passes them to WavImage,
 * which writes a 44-byte header and then the samples through the Put helpers. Inspect and
 * DecodeToWav each open and close their own handle, so they share no state.
 */
#include "platform/media/SoundFile.h"

#include <sndfile.h>

#include <cstdint>
#include <cstring>

namespace Platform {
namespace {

std::string FormatName(int format) {
  switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: return "wav";
    // An Ogg container can hold other encodings, so only Vorbis gets a name; the rest count as
    // unknown.
    case SF_FORMAT_OGG: return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS ? "ogg" : "";
    case SF_FORMAT_FLAC: return "flac";
    case SF_FORMAT_MPEG: return "mp3";
    default: break;
  }
  return "";
}

void Put(std::vector<std::byte>& out, const void* data, size_t size) {
  const auto* bytes = static_cast<const std::byte*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

// Writes the lowest byte first, as WAV requires, whatever the machine's own order: 44100 (0xAC44)
// becomes 44 AC 00 00.
void Put32(std::vector<std::byte>& out, uint32_t value) {
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  Put(out, bytes, 4);
}

void Put16(std::vector<std::byte>& out, uint16_t value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                  static_cast<unsigned char>(value >> 8)};
  Put(out, bytes, 2);
}

}  // namespace

SoundCheck SoundFile::Inspect(const std::filesystem::path& path) {
  SoundCheck check;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return check;
  check.format = FormatName(info.format);
  if (info.samplerate > 0 && info.frames > 0)
    check.seconds = static_cast<double>(info.frames) / info.samplerate;
  // A header with no sound after it is no sound either.
  if (info.channels <= 0 || info.samplerate <= 0) check.format.clear();
  sf_close(file);
  return check;
}

std::vector<std::byte> SoundFile::WavImage(const std::vector<short>& samples, int rate,
                                           int channels) {
  std::vector<std::byte> out;
  const uint32_t data = static_cast<uint32_t>(samples.size() * sizeof(short));
  out.reserve(44 + data);
  Put(out, "RIFF", 4);
  // Counts everything after the first eight bytes, 44 + data - 8. One second of mono at 44100 has
  // 88,200 data bytes, so 88,236 is stored.
  Put32(out, 36 + data);
  Put(out, "WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: stereo at 44100 gives 176,400 and 4.
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  Put(out, "data", 4);
  Put32(out, data);
  Put(out, samples.data(), data);
  return out;
}

std::optional<std::vector<std::byte>> SoundFile::DecodeToWav(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return std::nullopt;
  if (info.channels <= 0 || info.channels > 8 || info.samplerate <= 0) {
    sf_close(file);
    return std::nullopt;
  }
  // Counted in frames, not samples: 480 seconds at 44100 is 21,168,000. The loop tests it before
  // each read, so the last block may run slightly past it.
  const auto limit = static_cast<sf_count_t>(kMaxDecodeSeconds * info.samplerate);
  std::vector<short> samples;
  std::vector<short> block(static_cast<size_t>(4096 * info.channels));
  sf_count_t frames = 0;
  while (frames < limit) {
    const sf_count_t read = sf_readf_short(file, block.data(), 4096);
    if (read <= 0) break;
    // read is in frames, so a full stereo block adds 4096 * 2 = 8192 samples.
    samples.insert(samples.end(), block.begin(), block.begin() + read * info.channels);
    frames += read;
  }
  sf_close(file);
  if (samples.empty()) return std::nullopt;
  return WavImage(samples, info.samplerate, info.channels);
}

}  // namespace Platform
