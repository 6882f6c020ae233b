/*
 * Holds a data folder through an flock on a file inside it. Acquire opens and locks the file, and
 * from then on the open descriptor is the hold: closing it releases the folder. A descriptor of -1
 * marks an object that holds nothing, as after a move.
 */
#include "platform/preferences/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/preferences/PreferencesError.h"

namespace Platform {
namespace {

constexpr const char* kLockFileName = "tidewell.lock";

}  // namespace

DataFolderLock DataFolderLock::Acquire(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kLockFileName;
  // Close-on-exec: a helper program started later must not keep the folder held after we exit.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    const int reason = errno;
    throw PreferencesError(
        "Cannot write to the data folder " + folder.string() + ": " + std::strerror(reason),
        PreferencesError::CauseOf(reason));
  }
  // LOCK_NB makes a held lock fail at once instead of waiting. The lock counts, not the file, so a
  // lock file left from an earlier run does not block.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close, which may change errno.
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) {
      throw PreferencesError("Tidewell is already running with the data folder " + folder.string(),
                             PreferencesError::Cause::AlreadyRunning);
    }
    throw PreferencesError(
        "Cannot lock the data folder " + folder.string() + ": " + std::strerror(reason),
        PreferencesError::CauseOf(reason));
  }
  return DataFolderLock(descriptor);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  // Without this test a self-move would close the descriptor and then keep its number.
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace Platform
