#pragma once

#include <memory>

#include "platform/preferences/MemoryPreferencesStore.h"
#include "platform/preferences/PreferencesStore.h"

namespace TestSupport {

// Puts a fresh, empty memory store under StorageService for the life of a scope and restores
// the previous store afterwards, so no test sees another test's keys.
//
//   TestSupport::ScopedMemoryStorage storage;
//   StorageService::SaveInt("rate_score", 2);
//   EXPECT_EQ(storage->FlushCount(), 1);
class ScopedMemoryStorage {
 public:
  ScopedMemoryStorage();
  ~ScopedMemoryStorage();
  ScopedMemoryStorage(const ScopedMemoryStorage&) = delete;
  ScopedMemoryStorage& operator=(const ScopedMemoryStorage&) = delete;

  Platform::MemoryPreferencesStore& operator*() const { return *store_; }
  Platform::MemoryPreferencesStore* operator->() const { return store_.get(); }

 private:
  std::shared_ptr<Platform::MemoryPreferencesStore> store_;
  std::shared_ptr<Platform::PreferencesStore> previous_;
};

}  // namespace TestSupport
