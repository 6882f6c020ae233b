#pragma once

#include <stdexcept>
#include <string>

namespace Morvane::Utils {

// Thrown when a text that should hold a date (Unix seconds or an ISO date-time) does not.
// Stored dates are only ever written by the app, so callers let it reach whoever can report it.
class DateParseError : public std::runtime_error {
 public:
  explicit DateParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Morvane::Utils
