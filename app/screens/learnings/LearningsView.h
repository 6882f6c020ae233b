#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "app/widgets/learnings/DailyLearning.h"
#include "core/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/ScrollView.h"

namespace Application::Core::View::Screens::Learnings {

// The person's learnings: today's item large at the top ("today"), the earlier ones small and
// newest first below ("earlier_0", "earlier_1", ...). Showing it on a day without an item hands
// out the day's quote.
//
// Years of daily items would be thousands of cards, so the earlier cards are built a batch at a
// time as the page is scrolled towards its end, never all at once.
class LearningsView : public Engine::Component {
 public:
  static constexpr std::size_t kBatch = 12;

  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::Button* viewAllButton = nullptr;
  Engine::Node* todayContainer = nullptr;
  Engine::Node* earlierContainer = nullptr;
  Engine::Node* earlierSection = nullptr;
  Engine::ScrollView* scroll = nullptr;

  // Collaborators, set by the scene (tests set stand-ins).
  Widgets::Learnings::DailyLearning::GetOwnLearnings getOwnLearnings;
  Widgets::Learnings::DailyLearning::AddLearning addLearning;
  std::function<void(const Domain::Learnings::LearningPtr&)> open;
  std::function<void()> back;
  std::function<void()> viewAll;

  // How many earlier cards are built so far.
  std::size_t EarlierShown() const { return shown_; }

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void AddCard(Engine::Node& container, const std::string& name,
               const Domain::Learnings::OwnLearning& learning, bool large);
  void AddEarlierBatch();
  void AddReadAloud(Engine::Node& container, Engine::Label& words);

  std::vector<Domain::Learnings::OwnLearning> earlier_;
  std::size_t shown_ = 0;
  Morvane::Reactivex::Disposables cards_;
};

}  // namespace Application::Core::View::Screens::Learnings
