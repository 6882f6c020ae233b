#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Platform {

// Opens the preferences database file and makes sure it is one of ours. A file that is not a
// SQLite database, is damaged, or lacks the prefs table is never overwritten: it is renamed
// aside with a time stamp (with its journal files), the move is logged, and a fresh database is
// started in its place. Failures that say nothing about the file's contents (a full disk, an
// I/O error, a read-only file) stop with a PreferencesError instead, so a good file is not set
// aside because of a passing problem. So does a file that cannot be opened at all, for lack of
// permission for example: it says nothing about its contents.
class PreferencesDatabase {
 public:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  // The returned connection has the prefs table, write-ahead logging and full syncs on commit.
  static Connection Open(const std::filesystem::path& file);

  // Renames `file` and its journal companions to a free "<name>.unreadable-YYYYMMDD-HHMMSS"
  // name and returns that name. Throws PreferencesError when the rename fails.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
};

}  // namespace Platform
