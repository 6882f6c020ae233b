#pragma once

#include <filesystem>

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// Writes 16-bit PCM WAV. Samples are clamped to -1..1, so a faulty recipe clips instead of
// wrapping around to a loud crack.
bool WriteWav(const Signal& signal, const std::filesystem::path& path);

}  // namespace SoundGen
