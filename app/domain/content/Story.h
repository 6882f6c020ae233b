#pragma once

#include <string>
#include <vector>

#include "app/domain/learnings/Learning.h"

namespace Application::Core::Domain::Content {

// A story read aloud page by page. Its texts are the phrases "story_<id>_title" and
// "story_<id>_page_<n>"; the narration of a page is the audio link of that same name.
class Story : public Learnings::Learning {
 public:
  // `pages` below 1 counts as 1: a story always has a page to show.
  Story(std::string id, int pages);

  const std::string& GetId() const override { return id_; }
  std::string GetTitle() const override;
  const std::vector<Tags::TagPtr>& GetTags() const override { return tags_; }
  Learnings::LearningType GetType() const override { return Learnings::LearningType::Story; }

  int GetPages() const { return pages_; }
  // The text of page `page` (1-based).
  std::string GetPage(int page) const;
  // The download address of the page's narration.
  std::string GetAudioUrl(int page) const;
  // The title, then for each page an empty line and its text, then one more empty line; every
  // line ends with a line break.
  std::string GetAllStory() const;

 private:
  std::string id_;
  int pages_;
  std::vector<Tags::TagPtr> tags_;
};

}  // namespace Application::Core::Domain::Content
