/*
 * Fills a Sqlite-backed store and its folder with private data, erases both through DeleteAllData,
 * and checks that neither the keys nor the bytes survive. The store is reached through the static
 * StorageService, so the path given to DeleteAllData and the store in use must belong to the same
 * folder. Afterwards the service must already hold a working store, which the test proves by
 * writing to it and reopening the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/actions/privacy/DeleteAllData.h"
#include "libs/storage/StorageService.h"
#include "platform/preferences/MemoryPreferencesStore.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/ScopedMemoryStorage.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::Actions::Privacy {
namespace {

using Morvane::Storage::StorageService;

// Serves both the test's own opening and the one DeleteAllData is handed, so the store is of the
// same kind before and after the erase.
std::shared_ptr<Platform::PreferencesStore> Open(const std::filesystem::path& folder) {
  return std::shared_ptr<Platform::PreferencesStore>(
      Platform::SqlitePreferencesStore::Open(folder));
}

TEST(DeleteAllData, RemovesTheStoreAndEveryFileThenOpensAnEmptyStoreInTheSameFolder) {
  TestSupport::ScopedMemoryStorage restore;
  TestSupport::TemporaryFolder temporary;
  const std::filesystem::path data = temporary.Path() / "data";
  StorageService::Use(Open(data));
  StorageService::SaveString("daily_tracks", "[{\"notes\":\"private words\"}]");
  StorageService::SaveString("passcode_original", "$argon2id$x");
  // One nested file and one beside the store, so the erase must deal with folders as well as plain
  // files. Each unnamed stream closes at the end of its statement, which puts the text on disk
  // before Erase runs.
  std::filesystem::create_directories(data / "analytics");
  std::ofstream(data / "analytics" / "queue.jsonl") << "{}\n";
  std::ofstream(data / "daily_tracks.unreadable.txt") << "private words\n";

  EXPECT_TRUE(DeleteAllData(data, &Open).Erase());
  EXPECT_FALSE(StorageService::Has("daily_tracks"));
  EXPECT_FALSE(StorageService::Has("passcode_original"));
  EXPECT_FALSE(std::filesystem::exists(data / "analytics"));
  EXPECT_FALSE(std::filesystem::exists(data / "daily_tracks.unreadable.txt"));
  // Sqlite can leave the text of deleted rows in unused pages, so missing keys alone would not
  // prove the words are gone. Reading the raw bytes of what remains does.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("private words"), std::string::npos) << entry.path();
  }
  // The fresh store is durable and in use: a new start finds what is written now.
  ASSERT_TRUE(StorageService::SaveString("language", "Spanish"));
  // With a memory store put in between, the value cannot come from the object that wrote it. The
  // reopened store has to read it from the folder.
  StorageService::Use(std::make_shared<Platform::MemoryPreferencesStore>());
  StorageService::Use(Open(data));
  EXPECT_EQ(StorageService::GetString("language", ""), "Spanish");
  EXPECT_FALSE(StorageService::Has("daily_tracks"));
}

}  // namespace
}  // namespace Application::Core::Actions::Privacy
