#pragma once

#include <string_view>
#include <vector>

#include "app/domain/tags/Tag.h"

namespace Application::Core::Domain::Tags {

// The tags selected in a group of chips, in the order they were picked. It is not stored; the
// screen that shows it reads the selection when the user goes on.
class TagList {
 public:
  // With `limit` or more tags of the tag's category already selected, that whole category is
  // cleared first; then the tag is added. So with limit 1 a second pick replaces the first.
  void SelectTag(const TagPtr& tag, int limit);
  // Removes every selected tag with this tag's id.
  void UnSelectTag(const TagPtr& tag);
  // Whether this very tag object is selected.
  bool IsSelected(const TagPtr& tag) const;

  // The selected tags whose id starts with `type`.
  std::vector<TagPtr> GetTags(std::string_view type) const;
  const std::vector<TagPtr>& GetTags() const { return tags_; }

 private:
  std::vector<TagPtr> tags_;
};

}  // namespace Application::Core::Domain::Tags
