#pragma once

#include <string>
#include <vector>

#include "app/domain/learnings/Learning.h"

namespace Application::Core::Domain::Content {

// The game entry of the catalogue; its title is the phrase "game_<id>_title".
class Game : public Learnings::Learning {
 public:
  explicit Game(std::string id, std::vector<Tags::TagPtr> tags = {});

  const std::string& GetId() const override { return id_; }
  std::string GetTitle() const override;
  const std::vector<Tags::TagPtr>& GetTags() const override { return tags_; }
  Learnings::LearningType GetType() const override { return Learnings::LearningType::Game; }

 private:
  std::string id_;
  std::vector<Tags::TagPtr> tags_;
};

}  // namespace Application::Core::Domain::Content
