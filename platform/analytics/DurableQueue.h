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
// crash or a closed app while the service cannot be reached. Each append is written and synced
// before it returns; removing from the front rewrites the file through a temporary and a rename,
// so the file is always either the old or the new list. A line cut short by a crash (no final
// line break) is dropped on load. Without a path the queue lives in memory only.
//
// The queue holds at most `capacity` lines; appending to a full queue drops the oldest line,
// so a device that stays offline for months cannot fill its disk.
//
// Safe from any thread.
class DurableQueue {
 public:
  explicit DurableQueue(std::optional<std::filesystem::path> file, std::size_t capacity = 10000);

  // False when the line could not be written to the file (it is still queued in memory).
  bool Append(const std::string& line);
  std::vector<std::string> Front(std::size_t count) const;
  void RemoveFront(std::size_t count);
  std::size_t Size() const;
  std::size_t Dropped() const;

 private:
  void Load();
  bool Rewrite();

  std::optional<std::filesystem::path> file_;
  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  std::size_t dropped_ = 0;
};

}  // namespace Platform
