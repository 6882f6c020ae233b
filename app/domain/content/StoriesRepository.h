#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/domain/content/Story.h"

namespace Application::Core::Domain::Content {

// The five built-in stories, shuffled once per run when first used.
class StoriesRepository {
 public:
  using StoryPtr = std::shared_ptr<const Story>;

  static const std::vector<StoryPtr>& GetAll();
  static std::optional<StoryPtr> GetStory(std::string_view id);
};

}  // namespace Application::Core::Domain::Content
