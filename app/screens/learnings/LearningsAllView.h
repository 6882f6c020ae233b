#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/domain/learnings/Learning.h"
#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Learnings {

// The whole catalogue by type: every quote ("quote_<id>"), every story ("story_<id>") and the
// game ("game_<id>"), each in its catalogue's order for this run, dated today. Opening a card
// shows the item; nothing is stored.
//
// Laying out the words of well over a hundred cards takes several frames' time, so the screen
// opens with the cards of its first view and the rest follow a batch a frame, in order.
class LearningsAllView : public Engine::Component {
 public:
  static constexpr std::size_t kFirstCards = 8;
  static constexpr std::size_t kBatch = 12;

  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::Node* quotesContainer = nullptr;
  Engine::Node* storiesContainer = nullptr;
  Engine::Node* gamesContainer = nullptr;

  std::function<void(const Domain::Learnings::LearningPtr&)> open;
  std::function<void()> back;

  // Cards still to be built.
  std::size_t Pending() const { return pending_.size() - next_; }

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  struct Card {
    Engine::Node* container;
    std::string name;
    Domain::Learnings::LearningPtr item;
  };

  void Queue(Engine::Node& container, const char* prefix, Domain::Learnings::LearningType type);
  void Build(std::size_t count);

  std::vector<Card> pending_;
  std::size_t next_ = 0;
  Morvane::Reactivex::Disposables cards_;
};

}  // namespace Application::Core::View::Screens::Learnings
