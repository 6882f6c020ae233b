#pragma once

#include <stdexcept>
#include <string>

namespace Morvane::Storage::Json {

// A stored text is not valid JSON, or not of the shape its reader expects. The app only writes
// valid documents, so this means the stored data was damaged or produced elsewhere; the reader
// decides whether to keep the text aside and go on with a default, or to let the error through.
class JsonParseError : public std::runtime_error {
 public:
  explicit JsonParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Morvane::Storage::Json
