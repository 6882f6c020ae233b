/*
 * Presents a quote through the Learning interface, from an id and tags that are set once at
 * construction.
 */
#pragma once

#include <string>
#include <vector>

#include "app/domain/learnings/Learning.h"

namespace Application::Core::Domain::Content {

// A short quote; its text is the phrase "quote_<id>_title".
class Quote : public Learnings::Learning {
 public:
  Quote(std::string id, std::vector<Tags::TagPtr> tags);

  // A reference into this object, so it must not outlive the quote; GetTags follows the same rule.
  const std::string& GetId() const override { return id_; }
  std::string GetTitle() const override;
  const std::vector<Tags::TagPtr>& GetTags() const override { return tags_; }
  Learnings::LearningType GetType() const override { return Learnings::LearningType::Quote; }

 private:
  std::string id_;
  std::vector<Tags::TagPtr> tags_;
};

}  // namespace Application::Core::Domain::Content
