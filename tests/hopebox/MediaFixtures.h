#pragma once

#include <filesystem>

namespace TestSupport::Media {

// Small real pictures and sounds made on the spot, so the tests need no binary files beyond
// what cannot be made this way.
void WritePicture(const std::filesystem::path& path, const char* type, int width, int height);
// A second of a soft tone; `format` is "wav", "flac", "ogg" or "mp3".
void WriteSound(const std::filesystem::path& path, const char* format);
void WriteText(const std::filesystem::path& path, const char* text);
// Keeps the first `bytes` bytes of the file.
void Cut(const std::filesystem::path& path, uintmax_t bytes);

}  // namespace TestSupport::Media
