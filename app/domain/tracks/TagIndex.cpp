#include "app/domain/tracks/TagIndex.h"

#include "app/domain/tags/CustomTagsRepository.h"

namespace Application::Core::Domain::Tracks {

TagIndex TagIndex::Read() {
  TagIndex index;
  for (Tags::TagPtr& tag : Tags::CustomTagsRepository::GetAll()) {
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
