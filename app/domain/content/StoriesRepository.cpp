/*
 * Builds the stories with their page counts in a catalogue on first use, and answers both lookups
 * from that one instance.
 */
#include "app/domain/content/StoriesRepository.h"

#include "app/domain/content/Catalogue.h"

namespace Application::Core::Domain::Content {
namespace {

const Catalogue<Story>& Stories() {
  // Page counts must agree with the page table in StoryAudioLinks.cpp, or a page would have no
  // built-in narration address.
  static const auto* catalogue = new Catalogue<Story>({
      std::make_shared<const Story>("1", 11),
      std::make_shared<const Story>("2", 6),
      std::make_shared<const Story>("3", 5),
      std::make_shared<const Story>("4", 5),
      std::make_shared<const Story>("5", 4),
  });
  return *catalogue;
}

}  // namespace

const std::vector<StoriesRepository::StoryPtr>& StoriesRepository::GetAll() {
  return Stories().All();
}

std::optional<StoriesRepository::StoryPtr> StoriesRepository::GetStory(std::string_view id) {
  return Stories().Find(id);
}

}  // namespace Application::Core::Domain::Content
