/*
 * Gathers the custom and built-in tags into one map by id, from which later lookups are answered
 * without reading the store again.
 */
#include "app/domain/tracks/TagIndex.h"

#include "app/domain/tags/CustomTagsRepository.h"

namespace Application::Core::Domain::Tracks {

TagIndex TagIndex::Read() {
  TagIndex index;
  std::optional<std::vector<Tags::TagPtr>> custom = Tags::CustomTagsRepository::TryGetCustomTags();
  index.complete_ = custom.has_value();
  if (custom) {
    // try_emplace leaves an existing entry alone, so filling in the custom tags first lets them
    // win over a built-in tag with the same id.
    for (Tags::TagPtr& tag : *custom) index.byId_.try_emplace(tag->GetId(), std::move(tag));
  }
  for (Tags::TagPtr& tag : Tags::CustomTagsRepository::GetDefaultTags()) {
    index.byId_.try_emplace(tag->GetId(), std::move(tag));
  }
  return index;
}

std::optional<Tags::TagPtr> TagIndex::Find(std::string_view id) const {
  const auto found = byId_.find(id);
  if (found == byId_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Application::Core::Domain::Tracks
