#pragma once

#include <string>

namespace Application::Core::Domain::Activities {

// What the writing activity adds to a day's notes.
class WrittenNotes {
 public:
  static constexpr const char* kSeparator = "\n\n";

  // Empty notes become the text; otherwise the text follows the notes after one empty line,
  // even when the text itself is empty, so each visit's writing stays its own paragraph.
  static std::string Append(const std::string& notes, const std::string& text);
};

}  // namespace Application::Core::Domain::Activities
