// settings.toml as the user may have written it. The loader reads a path, so each input is
// written to one scratch file first.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/settings/SettingsLoader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("tidewell-settings-fuzz-" + std::to_string(::getpid()) + ".toml");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Platform::SettingsLoader::Sources sources;
  sources.file = file;
  const Platform::Settings settings = Platform::SettingsLoader::Load(sources);
  (void)settings;
  return 0;
}
