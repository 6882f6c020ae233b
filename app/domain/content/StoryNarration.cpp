/*
 * Builds the name, relative path and real location of a page's narration, each from the one
 * before, so text keys and file names cannot drift apart. Exists then checks the resolved file.
 */
#include "app/domain/content/StoryNarration.h"

#include <system_error>

#include "libs/localizations/LanguageNames.h"
#include "platform/resources/Resources.h"

namespace Application::Core::Domain::Content {

std::string StoryNarration::PageName(std::string_view storyId, int page) {
  return "story_" + std::string(storyId) + "_page_" + std::to_string(page);
}

std::string StoryNarration::RelativePath(std::string_view storyId, int page,
                                         Morvane::Localizations::Language language) {
  return "stories/" + std::string(Morvane::Localizations::ToName(language)) + "/" +
         PageName(storyId, page) + ".ogg";
}

std::filesystem::path StoryNarration::PathOf(std::string_view storyId, int page,
                                             Morvane::Localizations::Language language) {
  const std::string relative = RelativePath(storyId, page, language);
  if (std::optional<std::filesystem::path> found = Platform::Resources::PathOf(relative)) {
    return *found;
  }
  // Nothing was found, so the result may name a file that does not exist; callers that need the
  // file ask Exists.
  return Platform::Resources::GeneratedRoot() / relative;
}

bool StoryNarration::Exists(std::string_view storyId, int page,
                            Morvane::Localizations::Language language) {
  std::error_code error;
  // The error_code overload reports a missing file without throwing. The size means nothing after
  // an error, so both are tested.
  const std::uintmax_t size = std::filesystem::file_size(PathOf(storyId, page, language), error);
  return !error && size > 0;
}

}  // namespace Application::Core::Domain::Content
