/*
 * Holds the entries of each step and applies the limits on every change. A step number outside 1
 * to 7 throws, while an entry index outside the list is ignored. Text given to Add or Edit goes
 * through Clean before it is kept.
 */
#include "app/domain/safetyplan/SafetyPlan.h"

#include <stdexcept>

namespace Application::Core::Domain::SafetyPlan {
namespace {

// Matches four ASCII characters only, so no byte of a longer UTF-8 character is ever trimmed away.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void CheckStep(int step) {
  if (step < 1 || step > SafetyPlan::kSteps)
    throw std::out_of_range("a safety plan has steps 1 to 7, not " + std::to_string(step));
}

}  // namespace

const std::vector<SafetyPlanEntry>& SafetyPlan::Entries(int step) const {
  CheckStep(step);
  return steps_[static_cast<size_t>(step - 1)];
}

std::vector<SafetyPlanEntry>& SafetyPlan::Step(int step) {
  CheckStep(step);
  return steps_[static_cast<size_t>(step - 1)];
}

bool SafetyPlan::IsEmpty() const { return Count() == 0; }

size_t SafetyPlan::Count() const {
  size_t count = 0;
  for (const auto& step : steps_) count += step.size();
  return count;
}

// Trims first, so outer spaces do not use up the limit, then counts the bytes that start a
// character. On reaching the start of character 301, `i` is the length of the first 300: for 300
// two-byte letters and one more, the cut falls at byte 600.
std::string SafetyPlan::Clean(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  text = text.substr(begin, end - begin);
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (++chars > kMaxChars) {
      // The cut may fall just after a space, which must not stay at the end.
      end = i;
      while (end > 0 && IsSpace(text[end - 1])) --end;
      return std::string(text.substr(0, end));
    }
  }
  return std::string(text);
}

// The text is cleaned before the test for emptiness, so one made of spaces is refused; the link is
// stored as given.
bool SafetyPlan::Add(int step, SafetyPlanEntry entry) {
  std::vector<SafetyPlanEntry>& entries = Step(step);
  entry.text = Clean(entry.text);
  if (entry.text.empty() || entries.size() >= kMaxEntries) return false;
  entries.push_back(std::move(entry));
  return true;
}

// Changes only the text: the entry keeps its link unless the cleaned text is empty and the whole
// entry goes.
void SafetyPlan::Edit(int step, size_t index, std::string_view text) {
  std::vector<SafetyPlanEntry>& entries = Step(step);
  if (index >= entries.size()) return;
  std::string cleaned = Clean(text);
  if (cleaned.empty()) {
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  entries[index].text = std::move(cleaned);
}

void SafetyPlan::SetLink(int step, size_t index, std::optional<std::string> link) {
  std::vector<SafetyPlanEntry>& entries = Step(step);
  if (index < entries.size()) entries[index].link = std::move(link);
}

// `to` is the final position, because the entry is taken out before it is put back. Moving 0 to 2
// in A B C D leaves B C D, then gives B C A D. The last index is then the end of the shortened
// list, which insert accepts.
void SafetyPlan::Move(int step, size_t from, size_t to) {
  std::vector<SafetyPlanEntry>& entries = Step(step);
  if (from >= entries.size() || to >= entries.size() || from == to) return;
  SafetyPlanEntry moving = std::move(entries[from]);
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(from));
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
}

void SafetyPlan::Remove(int step, size_t index) {
  std::vector<SafetyPlanEntry>& entries = Step(step);
  if (index < entries.size()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Application::Core::Domain::SafetyPlan
