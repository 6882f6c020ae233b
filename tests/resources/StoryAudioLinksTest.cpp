/*
 * Checks the list of narration links, the way a page is found in it and when a narration file
 * counts as present. The lookup takes the first link that contains a page name, so the order of
 * the list decides which page is played when one name is the beginning of another. The tests
 * therefore fix that order, then look up each page by name and compare the result with the address
 * built from its path. The fixture at the end swaps in a scratch resource root to control which
 * files exist.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/domain/content/StoryAudioLinks.h"
#include "app/domain/content/StoryNarration.h"

namespace Application::Core::Domain::Content {
namespace {

using Morvane::Localizations::Language;

// How the link lookup finds a page: the first link that contains the page name.
std::string FirstLinkContaining(const std::vector<std::string>& links, const std::string& name) {
  // "story_1_page_1" is also contained in "story_1_page_10.ogg", so the result depends on page 1
  // being listed before pages 10 and 11. An empty string means no link matched.
  for (const std::string& link : links) {
    if (link.find(name) != std::string::npos) return link;
  }
  return "";
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is returned.
std::string FileNameOf(const std::string& link) { return link.substr(link.rfind('/') + 1); }

TEST(StoryAudioLinks, ListThePagesInTheOrderTheLookupReliesOn) {
  const std::vector<std::string> links = StoryAudioLinks::Defaults(Language::English);
  std::vector<std::string> names;
  for (const std::string& link : links) names.push_back(FileNameOf(link));
  const std::vector<std::string> expected = {
      "story_1_page_1.ogg", "story_1_page_10.ogg", "story_1_page_11.ogg", "story_1_page_2.ogg",
      "story_1_page_3.ogg", "story_1_page_4.ogg",  "story_1_page_5.ogg",  "story_1_page_6.ogg",
      "story_1_page_7.ogg", "story_1_page_8.ogg",  "story_1_page_9.ogg",  "story_2_page_1.ogg",
      "story_2_page_2.ogg", "story_2_page_3.ogg",  "story_2_page_4.ogg",  "story_2_page_5.ogg",
      "story_2_page_6.ogg", "story_3_page_5.ogg",  "story_3_page_1.ogg",  "story_3_page_2.ogg",
      "story_3_page_3.ogg", "story_3_page_4.ogg",  "story_3_page_5.ogg",  "story_4_page_1.ogg",
      "story_4_page_2.ogg", "story_4_page_3.ogg",  "story_4_page_4.ogg",  "story_4_page_5.ogg",
      "story_5_page_1.ogg", "story_5_page_2.ogg",  "story_5_page_3.ogg",  "story_5_page_4.ogg"};
  EXPECT_EQ(names, expected);
  for (const std::string& link : links) {
    // A search from position 0 matches only at the start, so this demands that the link begins
    // with the scheme.
    EXPECT_EQ(link.rfind("file:///", 0), 0u) << link;
    EXPECT_NE(link.find("/stories/English/"), std::string::npos) << link;
  }
}

TEST(StoryAudioLinks, EveryPageIsFoundByItsNameAndPageOneIsNotMistakenForPageTen) {
  const std::vector<std::string> links = StoryAudioLinks::Defaults(Language::Spanish);
  // The number of pages to look up in each story; a story that gains a page needs its count raised
  // here to have it checked.
  const struct {
    const char* id;
    int pages;
  } stories[] = {{"1", 11}, {"2", 6}, {"3", 5}, {"4", 5}, {"5", 4}};
  for (const auto& story : stories) {
    for (int page = 1; page <= story.pages; ++page) {
      const std::string name = StoryNarration::PageName(story.id, page);
      const std::string link = FirstLinkContaining(links, name);
      EXPECT_EQ(link, StoryAudioLinks::FileUrl(
                          StoryNarration::PathOf(story.id, page, Language::Spanish)));
      // The ending makes this exact: had page 1 found page 10, "story_1_page_10.ogg" would differ
      // from "story_1_page_1.ogg".
      EXPECT_EQ(FileNameOf(link), name + ".ogg");
    }
  }
}

TEST(StoryAudioLinks, FileUrlsEncodeBytesThatAreNotSafeInAnAddress) {
  // Slashes stay as they are, a space becomes %20, and "ñ" is encoded byte by byte, 0xc3 0xb1
  // giving %C3%B1.
  EXPECT_EQ(StoryAudioLinks::FileUrl("/tmp/my stories/Español/story_1_page_1.ogg"),
            "file:///tmp/my%20stories/Espa%C3%B1ol/story_1_page_1.ogg");
  // A bare "#" or "?" would end the path and begin a fragment or query, and a bare "%" would read
  // as the start of an escape.
  EXPECT_EQ(StoryAudioLinks::FileUrl("/a/100%#?.ogg"), "file:///a/100%25%23%3F.ogg");
}

// Points the resource lookup at a scratch root holding only one page of narration.
class NarrationInScratchRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("tidewell-narration-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "stories" / "English");
    // Four bytes are enough for this page to count, while page 4 differs only in being empty.
    std::ofstream(root_ / "stories/English/story_2_page_3.ogg") << "OggS";
    std::ofstream(root_ / "stories/English/story_2_page_4.ogg");  // left empty by a failed run
    if (const char* old = std::getenv("TIDEWELL_RESOURCES_DIR")) previous_ = old;
    ::setenv("TIDEWELL_RESOURCES_DIR", root_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      ::setenv("TIDEWELL_RESOURCES_DIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("TIDEWELL_RESOURCES_DIR");
    }
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
  std::optional<std::string> previous_;
};

TEST_F(NarrationInScratchRoot, OnlyAPresentNonEmptyFileCountsAsNarration) {
  EXPECT_TRUE(StoryNarration::Exists("2", 3, Language::English));
  EXPECT_FALSE(StoryNarration::Exists("2", 4, Language::English));
  EXPECT_FALSE(StoryNarration::Exists("2", 5, Language::English));
  // No French folder was made, so the English recording of the same page must not stand in for it.
  EXPECT_FALSE(StoryNarration::Exists("2", 3, Language::French));
  // A missing page still has an address, where the build would put it.
  EXPECT_EQ(StoryNarration::PathOf("2", 5, Language::English),
            root_ / "stories/English/story_2_page_5.ogg");
}

}  // namespace
}  // namespace Application::Core::Domain::Content
