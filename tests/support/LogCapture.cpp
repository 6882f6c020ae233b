/*
 * Swaps the process-wide log sink for one that appends each line to a vector, and hands the
 * earlier sink back on destruction, so nested captures must end in reverse order.
 */
#include "tests/support/LogCapture.h"

#include <utility>

namespace TestSupport {

LogCapture::LogCapture()
    : previous_(Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Platform::Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& text) const {
  for (const Line& line : lines_) {
    if (line.message.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace TestSupport
