#pragma once

#include <stdexcept>
#include <string>

namespace Morvane::Localizations {

// A phrase table or settings file that cannot be read as a whole, for example a header column
// that names no language. Such a file is an error of the shipped resources, not of user data.
class LocalizationFileError : public std::runtime_error {
 public:
  explicit LocalizationFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Morvane::Localizations
