// Runs the fuzz entry point over random inputs when libFuzzer is not available: a fixed seed,
// lengths up to 512 bytes, and records that start with plausible small counts so the decoder gets
// past its first fields.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main() {
  std::mt19937 random(20261224);
  for (int run = 0; run < 200000; ++run) {
    std::vector<std::uint8_t> bytes(random() % 512);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % (run % 2 ? 8 : 256));
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  return 0;
}
