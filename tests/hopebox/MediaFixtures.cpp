/*
 * Makes the media files of the hope box tests with gdk-pixbuf and libsndfile, so the code under
 * test meets what real encoders write. Pictures and sounds throw when they cannot be written,
 * which stops a test from going on with a missing source.
 */
#include "tests/hopebox/MediaFixtures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport::Media {

void WritePicture(const std::filesystem::path& path, const char* type, int width, int height) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  gdk_pixbuf_fill(pixbuf, 0x1FA89AFF);
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), type, &error, nullptr);
  // Released before the check, so the throw below does not leak the picture.
  g_object_unref(pixbuf);
  if (!saved) throw std::runtime_error(error ? error->message : "cannot write a picture");
}

// A format not named here leaves info.format at 0, which sf_open refuses, so a typo ends in the
// throw.
void WriteSound(const std::filesystem::path& path, const std::string& format) {
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  if (format == "wav") info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (format == "flac") info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  if (format == "ogg") info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (format == "mp3") info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error("cannot write " + format + ": " + sf_strerror(nullptr));
  std::vector<short> samples(22050);
  // 22050 samples at 22050 a second make one second of a 440 Hz tone, with peaks at 3000 of a
  // possible 32767.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<short>(3000 * std::sin(2 * M_PI * 440 * i / 22050.0));
  sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
}

void WriteSound(const std::filesystem::path& path, const char* format) {
  // The explicit std::string picks the overload above; passing `format` as it is would call this
  // function again without end.
  WriteSound(path, std::string(format));
}

void WriteText(const std::filesystem::path& path, const char* text) { std::ofstream(path) << text; }

void Cut(const std::filesystem::path& path, uintmax_t bytes) {
  // A number larger than the file would lengthen it with zero bytes instead of cutting it.
  std::filesystem::resize_file(path, bytes);
}

}  // namespace TestSupport::Media
