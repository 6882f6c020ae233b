// soundgen: writes every sound of the application as a WAV file into a folder.
//
//   tidewell_soundgen <folder> [name ...]
//
// With names, only those sounds are written. The output is the same on every run.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: tidewell_soundgen <folder> [name ...]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::set<std::string> wanted(argv + 2, argv + argc);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int written = 0;
  for (const SoundGen::Recipe& recipe : SoundGen::Catalogue()) {
    if (!wanted.empty() && !wanted.contains(recipe.name)) continue;
    const auto path = folder / (recipe.name + ".wav");
    if (!SoundGen::WriteWav(recipe.make(), path)) {
      std::cerr << "soundgen: cannot write " << path << "\n";
      return 1;
    }
    ++written;
  }
  if (written == 0) {
    std::cerr << "soundgen: no sound by those names\n";
    return 1;
  }
  return 0;
}
