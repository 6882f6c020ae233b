/*
 * Joins new writing to existing notes, adding the separator only when notes already exist.
 */
#include "app/domain/activities/WrittenNotes.h"

namespace Application::Core::Domain::Activities {

std::string WrittenNotes::Append(const std::string& notes, const std::string& text) {
  if (notes.empty()) return text;
  return notes + kSeparator + text;
}

}  // namespace Application::Core::Domain::Activities
