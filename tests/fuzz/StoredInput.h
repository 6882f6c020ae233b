#pragma once

// A fresh store that holds the input as a stored document, so a repository reads it exactly as it
// reads the user's own data.

#include <memory>
#include <string_view>

#include "libs/storage/StorageService.h"
#include "platform/preferences/MemoryPreferencesStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace Fuzz {

// Installs a new memory store holding `text` under `key` for as long as it lives. A new store
// also changes StorageService::StoreNumber, so no reader serves what it kept from the last input.
class StoredInput {
 public:
  StoredInput(std::string_view key, std::string_view text)
      : store_(std::make_shared<Platform::MemoryPreferencesStore>()) {
    Quiet();
    store_->SetString(key, text);
    previous_ = Morvane::Storage::StorageService::Use(store_);
  }
  ~StoredInput() { Morvane::Storage::StorageService::Use(previous_); }
  StoredInput(const StoredInput&) = delete;
  StoredInput& operator=(const StoredInput&) = delete;

  Platform::MemoryPreferencesStore& Store() { return *store_; }

 private:
  std::shared_ptr<Platform::MemoryPreferencesStore> store_;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

}  // namespace Fuzz
