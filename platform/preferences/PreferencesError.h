#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>

namespace Platform {

// The preferences cannot be used at all: the data folder cannot be created or written, another
// Tidewell process holds it, or the database cannot be opened even fresh. The message names the
// path and is meant for the user; the binary prints it and exits with a failure status.
class PreferencesError : public std::runtime_error {
 public:
  // What stands in the way, so the start-up can tell the person in their own language.
  enum class Cause { Other, AlreadyRunning, ReadOnly, DiskFull, NoPermission };

  explicit PreferencesError(const std::string& message, Cause cause = Cause::Other)
      : std::runtime_error(message), cause_(cause) {}

  Cause GetCause() const { return cause_; }

  // The cause an operating-system error number stands for.
  static Cause CauseOf(int error) {
    switch (error) {
      case EACCES:
      case EPERM: return Cause::NoPermission;
      case EROFS: return Cause::ReadOnly;
      case ENOSPC:
      case EDQUOT: return Cause::DiskFull;
      default: return Cause::Other;
    }
  }

 private:
  Cause cause_;
};

}  // namespace Platform
