#pragma once

#include <filesystem>

namespace Platform {

// An exclusive hold on a data folder for the life of this object, so that a second Tidewell
// process on the same folder stops at start-up instead of writing the same database. The
// operating system drops the hold when the process ends, however it ends.
class DataFolderLock {
 public:
  // Throws PreferencesError naming the folder when the lock file cannot be written or another
  // process holds the folder.
  static DataFolderLock Acquire(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace Platform
