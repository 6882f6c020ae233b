#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "libs/localizations/Language.h"

namespace Application::Core::Domain::Content {

// Where the spoken audio of a story page lives on this device, and whether it is there.
//
// The build speaks every page into the generated resources, one folder per language:
// stories/<Language>/story_<id>_page_<n>.ogg. A page whose audio could not be made still has its
// text; the story screen then shows the text of kMissingKey instead of playing.
class StoryNarration {
 public:
  static constexpr std::string_view kMissingKey = "story_narration_missing";

  // "story_2_page_3": also the page's text key and, with ".ogg", its audio file name.
  static std::string PageName(std::string_view storyId, int page);

  // "stories/English/story_2_page_3.ogg", relative to a resource root.
  static std::string RelativePath(std::string_view storyId, int page,
                                  Morvane::Localizations::Language language);

  // The page's audio file: the one found in the resource roots, else where the build writes it.
  static std::filesystem::path PathOf(std::string_view storyId, int page,
                                      Morvane::Localizations::Language language);

  // Whether the page's audio file exists and is not empty.
  static bool Exists(std::string_view storyId, int page, Morvane::Localizations::Language language);
};

}  // namespace Application::Core::Domain::Content
