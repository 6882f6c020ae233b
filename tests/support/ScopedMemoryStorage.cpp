/*
 * Installs a memory store through StorageService::Use, keeps the store that call returns, and puts
 * it back on destruction.
 */
#include "tests/support/ScopedMemoryStorage.h"

#include <utility>

#include "libs/storage/StorageService.h"

namespace TestSupport {

// The header declares store_ before previous_, so the new store exists by the time Use receives
// it.
ScopedMemoryStorage::ScopedMemoryStorage()
    : store_(std::make_shared<Platform::MemoryPreferencesStore>()),
      previous_(Morvane::Storage::StorageService::Use(store_)) {}

ScopedMemoryStorage::~ScopedMemoryStorage() {
  Morvane::Storage::StorageService::Use(std::move(previous_));
}

}  // namespace TestSupport
