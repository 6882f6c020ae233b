/*
 * Gives a story its title, page texts and narration addresses, all looked up when asked for. Page
 * text and audio share the key from StoryNarration::PageName, which keeps them in step.
 */
#include "app/domain/content/Story.h"

#include <algorithm>

#include "app/domain/content/LinksRepository.h"
#include "app/domain/content/StoryNarration.h"
#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Domain::Content {

using Morvane::Localizations::LocalizationService;

Story::Story(std::string id, int pages) : id_(std::move(id)), pages_(std::max(pages, 1)) {}

std::string Story::GetTitle() const {
  return LocalizationService::GetText("story_" + id_ + "_title");
}

// The page is not checked against pages_, so callers keep it within 1 to GetPages().
std::string Story::GetPage(int page) const {
  return LocalizationService::GetText(StoryNarration::PageName(id_, page));
}

std::string Story::GetAudioUrl(int page) const {
  return LinksRepository::GetLink(StoryNarration::PageName(id_, page));
}

std::string Story::GetAllStory() const {
  std::string text = GetTitle() + "\n";
  // Title T with pages A and B gives "T\n\nA\n\nB\n\n".
  for (int page = 1; page <= pages_; ++page) text += "\n" + GetPage(page) + "\n";
  text += "\n";
  return text;
}

}  // namespace Application::Core::Domain::Content
