// Writes preferences into a data folder before the app starts, the way earlier runs would have
// left them: seed_preferences DATA_DIR KEY string|int|float VALUE [KEY KIND VALUE ...]
#include <cstdio>
#include <exception>
#include <string>

#include "platform/preferences/SqlitePreferencesStore.h"

namespace {

bool Write(Platform::PreferencesStore& store, const std::string& key, const std::string& kind,
           const std::string& value) {
  if (kind == "string") return store.SetString(key, value);
  if (kind == "int") return store.SetInt(key, std::stoi(value));
  if (kind == "float") return store.SetFloat(key, std::stof(value));
  std::fprintf(stderr, "seed_preferences: unknown kind \"%s\"\n", kind.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: seed_preferences DATA_DIR KEY string|int|float VALUE ...\n");
    return 2;
  }
  try {
    auto store = Platform::SqlitePreferencesStore::Open(argv[1]);
    for (int i = 2; i + 2 < argc; i += 3) {
      if (!Write(*store, argv[i], argv[i + 1], argv[i + 2])) return 1;
    }
    return store->Flush() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "seed_preferences: %s\n", error.what());
    return 1;
  }
}
