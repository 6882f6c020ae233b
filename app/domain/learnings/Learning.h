#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/domain/learnings/LearningType.h"
#include "app/domain/tags/Tag.h"

namespace Application::Core::Domain::Learnings {

// One content item of the built-in catalogues: a quote, a story or a game. Items never change
// after their catalogue is built and are shared by pointer.
class Learning {
 public:
  virtual ~Learning() = default;

  // Unique within its type; a quote and a story may share an id.
  virtual const std::string& GetId() const = 0;
  // The localised display text, looked up on every call so it follows the language.
  virtual std::string GetTitle() const = 0;
  // The feelings and concerns the item speaks to; may be empty.
  virtual const std::vector<Tags::TagPtr>& GetTags() const = 0;
  virtual LearningType GetType() const = 0;
};

using LearningPtr = std::shared_ptr<const Learning>;

}  // namespace Application::Core::Domain::Learnings
