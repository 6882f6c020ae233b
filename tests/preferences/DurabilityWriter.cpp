// Helper for the durability test: writes ever larger counter values through the durable store
// and acknowledges each on stdout (4 bytes, native order) once the write has returned. The test
// kills it at random moments.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/preferences/SqlitePreferencesStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
    return 2;
  }
  auto store = Platform::SqlitePreferencesStore::Open(argv[1]);
  for (std::int32_t value = store->GetInt("counter", 0) + 1;; ++value) {
    // A larger neighbour write makes the kill land inside a multi-page commit now and then.
    const std::string payload = std::to_string(value) + ":" + std::string(3000, 'x');
    if (!store->SetString("payload", payload) || !store->SetInt("counter", value)) return 1;
    if (write(STDOUT_FILENO, &value, sizeof value) != sizeof value) return 1;
  }
}
