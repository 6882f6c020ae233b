#include "platform/analytics/DurableQueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace Platform {
namespace {

bool WriteAll(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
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
  return close(descriptor) == 0 && ok;
}

}  // namespace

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
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end > start) lines_.push_back(text.substr(start, end - start));
  }
  while (lines_.size() > capacity_) {
    lines_.pop_front();
    ++dropped_;
  }
}

bool DurableQueue::Append(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
  if (lines_.size() > capacity_) {
    lines_.pop_front();
    ++dropped_;
    return Rewrite();
  }
  if (!file_) return true;
  if (!WriteFile(*file_, line + "\n", O_APPEND)) {
    Log::Warning("analytics: cannot write the event queue in " + file_->parent_path().string());
    return false;
  }
  return true;
}

std::vector<std::string> DurableQueue::Front(std::size_t count) const {
  std::lock_guard lock(mutex_);
  const std::size_t n = std::min(count, lines_.size());
  return std::vector<std::string>(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
}

void DurableQueue::RemoveFront(std::size_t count) {
  std::lock_guard lock(mutex_);
  const std::size_t n = std::min(count, lines_.size());
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
  Rewrite();
}

std::size_t DurableQueue::Size() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::size_t DurableQueue::Dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

bool DurableQueue::Rewrite() {
  if (!file_) return true;
  std::string text;
  for (const std::string& line : lines_) text.append(line).push_back('\n');
  std::filesystem::path temporary = *file_;
  temporary += ".tmp";
  if (!WriteFile(temporary, text, O_TRUNC)) {
    Log::Warning("analytics: cannot rewrite the event queue in " + file_->parent_path().string());
    return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, *file_, error);
  if (error) {
    Log::Warning("analytics: cannot replace the event queue: " + error.message());
    return false;
  }
  return true;
}

}  // namespace Platform
