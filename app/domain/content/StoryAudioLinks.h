#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "libs/localizations/Language.h"

namespace Application::Core::Domain::Content {

// The built-in story audio links of the desktop: one file:// address per story page, pointing at
// the narration of the given language.
//
// The list keeps the order the link lookup relies on. Pages are found by the first link that
// contains "story_<id>_page_<n>", so page 1 of story 1 stands before pages 10 and 11, whose names
// contain it. Story 3 lists page 5 before its pages 1 to 5; the first page-5 entry is the one a
// lookup finds.
class StoryAudioLinks {
 public:
  static std::vector<std::string> Defaults(Morvane::Localizations::Language language);
  // The name of every story page ("story_1_page_1"), each once, in the order above.
  static std::vector<std::string> PageNames();

  // "file://" and the absolute path, with every byte outside letters, digits and "-._~/"
  // percent-encoded, so spaces or non-ASCII folder names still give a valid address.
  static std::string FileUrl(const std::filesystem::path& path);
};

}  // namespace Application::Core::Domain::Content
