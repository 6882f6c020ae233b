#pragma once

#include <string>
#include <vector>

#include "core/log/Log.h"

namespace TestSupport {

// Collects the log lines written during its life instead of printing them, then restores the
// previous destination.
class LogCapture {
 public:
  struct Line {
    Platform::LogLevel level;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // Whether some line contains `text`.
  bool Contains(const std::string& text) const;

 private:
  std::vector<Line> lines_;
  Platform::Log::Sink previous_;
};

}  // namespace TestSupport
