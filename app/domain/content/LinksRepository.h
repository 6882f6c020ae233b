#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Application::Core::Domain::Content {

// Where the narration of each story page is downloaded from: one full address per page, each
// ending in the page's file name ("story_1_page_1.ogg").
//
// Without a configured list the addresses are the narration files the build made for the
// current language (file:// addresses, StoryAudioLinks), so the stories are read in the
// language they are shown in. A configured list of http(s) addresses replaces them for every
// language.
class LinksRepository {
 public:
  // The addresses in use now.
  static const std::vector<std::string>& Links();

  // The first address that contains `filename` ("story_1_page_1"); the order of the list keeps
  // page 1 before pages 10 and 11, whose names contain it. Empty, with a log line, when no
  // address matches: a download of it then fails as a missing page instead of ending the run.
  static std::string GetLink(std::string_view filename);

  // Installs a configured list. It is used only when every address is http or https and every
  // story page is found in it; otherwise it is logged and the built-in narration stays. An empty
  // list goes back to the built-in narration. Returns whether the list is in use.
  static bool Configure(std::vector<std::string> links);
  // Splits a setting's text at spaces, commas and line breaks into addresses.
  static std::vector<std::string> ParseSetting(std::string_view text);
};

}  // namespace Application::Core::Domain::Content
