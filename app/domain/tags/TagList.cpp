/*
 * Keeps a selection in pick order. IsSelected compares pointers and so needs the very object that
 * was picked, while UnSelectTag accepts another object with the same id.
 */
#include "app/domain/tags/TagList.h"

#include <algorithm>
#include <string>

namespace Application::Core::Domain::Tags {

void TagList::SelectTag(const TagPtr& tag, int limit) {
  const std::string category = tag->GetCategory();
  const auto inCategory = [&category](const TagPtr& selected) {
    return selected->IsCategory(category);
  };
  // With limit 3, a fourth feeling clears the three held and stays alone. A limit of 0 clears the
  // category on each pick.
  if (std::count_if(tags_.begin(), tags_.end(), inCategory) >= limit)
    std::erase_if(tags_, inCategory);
  tags_.push_back(tag);
}

void TagList::UnSelectTag(const TagPtr& tag) {
  std::erase_if(tags_,
                [&tag](const TagPtr& selected) { return selected->GetId() == tag->GetId(); });
}

bool TagList::IsSelected(const TagPtr& tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

std::vector<TagPtr> TagList::GetTags(std::string_view type) const {
  std::vector<TagPtr> selected;
  for (const TagPtr& tag : tags_) {
    if (tag->IsCategory(type)) selected.push_back(tag);
  }
  return selected;
}

}  // namespace Application::Core::Domain::Tags
