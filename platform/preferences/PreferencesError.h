#pragma once

#include <stdexcept>

namespace Platform {

// The preferences cannot be used at all: the data folder cannot be created or written, another
// Tidewell process holds it, or the database cannot be opened even fresh. The message names the
// path and is meant for the user; the binary prints it and exits with a failure status.
class PreferencesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Platform
