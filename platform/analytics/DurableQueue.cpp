/*
 * Holds the queued lines in memory and mirrors them to a file. Persist adds the staged lines at
 * the file's end or, when needsRewrite_ says the file differs from memory, hands over to Rewrite,
 * which RemoveFront uses too. ioMutex_ serialises the file work and is taken before mutex_, which
 * guards the list and its counters; taking them in the opposite order could deadlock.
 */
#include "platform/analytics/DurableQueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "core/log/Log.h"

namespace Platform {
namespace {

bool WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    // write may accept fewer bytes than asked, so each turn continues after those already written.
    const ssize_t now = write(descriptor, text.data() + written, text.size() - written);
    if (now < 0) return false;
    written += static_cast<std::size_t>(now);
  }
  return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, int flags) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
  if (descriptor < 0) return false;
  const bool ok = WriteAll(descriptor, text) && fdatasync(descriptor) == 0;
  // close comes first in the condition so that the descriptor is released even when writing
  // failed.
  return close(descriptor) == 0 && ok;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  return text;
}

}  // namespace

// A capacity of 0 becomes 1; otherwise each line would be dropped as soon as it was appended.
DurableQueue::DurableQueue(std::optional<std::filesystem::path> file, std::size_t capacity)
    : file_(std::move(file)), capacity_(capacity == 0 ? 1 : capacity) {
  Load();
}

void DurableQueue::Load() {
  if (!file_) return;
  std::ifstream in(*file_, std::ios::binary);
  if (!in) return;
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  std::size_t start = 0;
  // Only text ended by a line break becomes a line: "a\nb\nc" yields a and b and leaves start at 4
  // of 5 bytes, which marks the file for rewriting.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end > start) lines_.push_back(text.substr(start, end - start));
  }
  // A torn last line or capacity trimming leaves the file unlike memory until the next write.
  needsRewrite_ = start != text.size();
  while (lines_.size() > capacity_) {
    lines_.pop_front();
    ++dropped_;
    needsRewrite_ = true;
  }
}

void DurableQueue::Append(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
  ++staged_;
  if (lines_.size() > capacity_) {
    lines_.pop_front();
    ++dropped_;
    // With capacity 3 and three staged lines, a fourth makes staged_ 4 while 3 remain. Without
    // this cap Persist would step back past the beginning of the list.
    if (staged_ > lines_.size()) staged_ = lines_.size();
    needsRewrite_ = true;
  }
}

bool DurableQueue::Persist() {
  if (!file_) {
    std::lock_guard lock(mutex_);
    staged_ = 0;
    return true;
  }
  std::lock_guard io(ioMutex_);
  std::vector<std::string> tail;
  bool rewrite = false;
  {
    std::lock_guard lock(mutex_);
    rewrite = needsRewrite_;
    if (!rewrite) tail.assign(lines_.end() - static_cast<std::ptrdiff_t>(staged_), lines_.end());
  }
  if (rewrite) return Rewrite();
  if (tail.empty()) return true;
  if (!WriteFile(*file_, Joined(tail), O_APPEND)) {
    Log::Warning("analytics: cannot write the event queue in " + file_->parent_path().string());
    return false;
  }
  std::lock_guard lock(mutex_);
  // Only what was written is subtracted: if 2 lines were written and 1 was appended meanwhile, 1
  // stays staged.
  staged_ -= std::min(staged_, tail.size());
  return true;
}

std::vector<std::string> DurableQueue::Front(std::size_t count) const {
  std::lock_guard lock(mutex_);
  // The lines are copied and stay queued until RemoveFront is called.
  const std::size_t n = std::min(count, lines_.size());
  return std::vector<std::string>(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
}

void DurableQueue::RemoveFront(std::size_t count) {
  std::lock_guard io(ioMutex_);
  {
    std::lock_guard lock(mutex_);
    const std::size_t n = std::min(count, lines_.size());
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
    staged_ = std::min(staged_, lines_.size());
    needsRewrite_ = true;
  }
  // mutex_ must be released by now, since Rewrite locks it itself.
  if (file_) Rewrite();
}

std::size_t DurableQueue::Size() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::size_t DurableQueue::Dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

// Replaces the file with the whole list. Called with ioMutex_ held; lines appended meanwhile
// count as staged and reach the file with the next Persist.
bool DurableQueue::Rewrite() {
  std::vector<std::string> snapshot;
  {
    std::lock_guard lock(mutex_);
    snapshot.assign(lines_.begin(), lines_.end());
    // Cleared together with the snapshot, so lines appended during the write are counted afresh.
    // If the write fails, needsRewrite_ is set again and the next Persist writes the whole list.
    staged_ = 0;
    needsRewrite_ = false;
  }
  std::filesystem::path temporary = *file_;
  temporary += ".tmp";
  std::error_code error;
  if (WriteFile(temporary, Joined(snapshot), O_TRUNC)) {
    std::filesystem::rename(temporary, *file_, error);
    if (!error) return true;
  }
  Log::Warning("analytics: cannot rewrite the event queue in " + file_->parent_path().string());
  std::lock_guard lock(mutex_);
  needsRewrite_ = true;
  return false;
}

}  // namespace Platform
