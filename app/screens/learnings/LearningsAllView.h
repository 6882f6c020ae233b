#pragma once

#include <functional>

#include "app/domain/learnings/Learning.h"
#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Learnings {

// The whole catalogue by type: every quote ("quote_<id>"), every story ("story_<id>") and the
// game ("game_<id>"), each in its catalogue's order for this run, dated today. Opening a card
// shows the item; nothing is stored.
class LearningsAllView : public Engine::Component {
 public:
  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::Node* quotesContainer = nullptr;
  Engine::Node* storiesContainer = nullptr;
  Engine::Node* gamesContainer = nullptr;

  std::function<void(const Domain::Learnings::LearningPtr&)> open;
  std::function<void()> back;

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  void AddCards(Engine::Node& container, const char* prefix, Domain::Learnings::LearningType type);

  Morvane::Reactivex::Disposables cards_;
};

}  // namespace Application::Core::View::Screens::Learnings
