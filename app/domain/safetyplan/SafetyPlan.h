#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Application::Core::Domain::SafetyPlan {

// One line the person wrote under a step, and what it may lead to: an activity id ("Breath") in
// step 2, a trusted contact's id in step 4, a number to call in step 5; nothing elsewhere.
struct SafetyPlanEntry {
  std::string text;
  std::optional<std::string> link;

  bool operator==(const SafetyPlanEntry&) const = default;
};

// The seven steps of a safety plan, each a short list in the person's own words, in the order
// they are meant to be tried. It only keeps the lists within their limits; what the steps are
// called and what a link opens is the screen's business.
class SafetyPlan {
 public:
  static constexpr int kSteps = 7;
  static constexpr size_t kMaxEntries = 20;
  // Characters (code points), not bytes, so a Spanish entry gets as much room as an English one.
  static constexpr size_t kMaxChars = 300;
  // The steps whose entries may carry a link, and what kind.
  static constexpr int kActivityStep = 2;
  static constexpr int kContactStep = 4;
  static constexpr int kServiceStep = 5;

  // Entries of step `step` (1 to 7).
  const std::vector<SafetyPlanEntry>& Entries(int step) const;
  bool IsEmpty() const;
  size_t Count() const;

  // Adds at the end of the step; false (and nothing added) when the step is full or the text is
  // only spaces. The text is trimmed and cut to kMaxChars.
  bool Add(int step, SafetyPlanEntry entry);
  // Replaces the text of one entry (trimmed and cut); an empty text removes the entry.
  void Edit(int step, size_t index, std::string_view text);
  void SetLink(int step, size_t index, std::optional<std::string> link);
  // Moves an entry to `to`, shifting the ones between; out-of-range positions do nothing.
  void Move(int step, size_t from, size_t to);
  void Remove(int step, size_t index);

  bool operator==(const SafetyPlan&) const = default;

  // `text` without leading and trailing white space, cut to at most kMaxChars code points
  // without splitting a character.
  static std::string Clean(std::string_view text);

 private:
  std::vector<SafetyPlanEntry>& Step(int step);
  std::array<std::vector<SafetyPlanEntry>, kSteps> steps_;
};

}  // namespace Application::Core::Domain::SafetyPlan
