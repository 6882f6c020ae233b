#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A first-in, first-out list of one-line texts kept in a file, so queued events survive a
// crash or a closed app while the service cannot be reached.
//
// Appending only stages the line in memory, so the main thread never waits for the disk;
// Persist() (called by the uploading thread before each round, and when it stops) writes every
// staged line with one synced write. Removing from the front rewrites the file through a
// temporary and a rename, so the file is always either the old or the new list. A line cut
// short by a crash (no final line break) is dropped on load. Without a path the queue lives in
// memory only.
//
// The queue holds at most `capacity` lines; appending to a full queue drops the oldest line,
// so a device that stays offline for months cannot fill its disk.
//
// Append may be called from any thread; Persist and RemoveFront from one thread at a time.
class DurableQueue {
 public:
  explicit DurableQueue(std::optional<std::filesystem::path> file, std::size_t capacity = 10000);

  void Append(const std::string& line);
  // Writes the staged lines; false when the file could not be written (they stay staged).
  bool Persist();
  std::vector<std::string> Front(std::size_t count) const;
  void RemoveFront(std::size_t count);
  std::size_t Size() const;
  std::size_t Dropped() const;

 private:
  void Load();
  bool Rewrite();

  std::optional<std::filesystem::path> file_;
  std::size_t capacity_;
  // Held for file work only, so Append never waits on the disk.
  std::mutex ioMutex_;
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  // How many lines at the back are not in the file yet.
  std::size_t staged_ = 0;
  // The front of the file no longer matches memory (lines were dropped for capacity).
  bool needsRewrite_ = false;
  std::size_t dropped_ = 0;
};

}  // namespace Platform
