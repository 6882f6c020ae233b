#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Application::Core::Domain::Learnings {

// The kind of a content item, stored as its number.
enum class LearningType { Quote = 0, Story = 1, Game = 2 };

// "Quote", "Story" or "Game": the item screen's scene is this name followed by "Scene".
std::string_view LearningTypeName(LearningType type);

// The type of a stored number; nothing for a number that names no type.
inline std::optional<LearningType> LearningTypeOf(int64_t number) {
  if (number < 0 || number > 2) return std::nullopt;
  return static_cast<LearningType>(number);
}

inline std::string_view LearningTypeName(LearningType type) {
  switch (type) {
    case LearningType::Quote: return "Quote";
    case LearningType::Story: return "Story";
    case LearningType::Game: return "Game";
  }
  return "Quote";
}

}  // namespace Application::Core::Domain::Learnings
