// Stands in for libFuzzer where it is not available (GCC builds): runs the entry point over every
// file of the folders and files given, then over a fixed series of mutations of them (bytes
// flipped, cut, repeated, spliced), so the corpus and what lies near it are checked in every build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Run(const Bytes& bytes) { LLVMFuzzerTestOneInput(bytes.data(), bytes.size()); }

Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& random) {
  Bytes bytes = seeds[random() % seeds.size()];
  const int steps = 1 + static_cast<int>(random() % 4);
  for (int step = 0; step < steps; ++step) {
    const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
    switch (random() % 5) {
      case 0:
        if (!bytes.empty()) bytes[at] = static_cast<std::uint8_t>(random());
        break;
      case 1: bytes.resize(at); break;
      case 2: {
        const std::size_t length = std::min<std::size_t>(bytes.size() - at, 1 + random() % 16);
        Bytes copy(bytes.begin() + at, bytes.begin() + at + length);
        bytes.insert(bytes.begin() + at, copy.begin(), copy.end());
        break;
      }
      case 3: {
        const Bytes& other = seeds[random() % seeds.size()];
        const std::size_t from = other.empty() ? 0 : random() % other.size();
        bytes.insert(bytes.begin() + at, other.begin() + from, other.end());
        break;
      }
      default:
        if (!bytes.empty()) bytes.erase(bytes.begin() + at);
        break;
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Bytes> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    if (std::filesystem::is_directory(path)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      for (const auto& file : files) seeds.push_back(ReadFile(file));
    } else {
      seeds.push_back(ReadFile(path));
    }
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no corpus given\n");
    return 1;
  }
  for (const Bytes& seed : seeds) Run(seed);
  std::mt19937 random(20261224);
  for (int run = 0; run < 3000; ++run) Run(Mutate(seeds, random));
  return 0;
}
