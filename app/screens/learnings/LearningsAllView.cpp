/*
 * Fills the three containers with one card per catalogue item, spread over several frames. OnShow
 * empties the containers, queues every item in pending_ and builds the first cards; Update then
 * builds a batch each frame until next_ reaches the end of the queue. The card subscriptions live
 * in cards_ and last until the next show or the destruction of the view.
 */
#include "app/screens/learnings/LearningsAllView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/actions/learnings/AddLearning.h"
#include "app/widgets/learnings/LearningItemView.h"

namespace Application::Core::View::Screens::Learnings {

using Domain::Learnings::LearningType;
using Widgets::Learnings::LearningItemView;

void LearningsAllView::OnShow() {
  if (!backButton || !quotesContainer || !storiesContainer || !gamesContainer) {
    throw std::logic_error("LearningsAllView is missing a layout field");
  }
  cards_.Dispose();
  cards_.Clear();
  OwnWhileShown(backButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  pending_.clear();
  next_ = 0;
  Queue(*quotesContainer, "quote_", LearningType::Quote);
  Queue(*storiesContainer, "story_", LearningType::Story);
  Queue(*gamesContainer, "game_", LearningType::Game);
  Build(kFirstCards);
}

void LearningsAllView::Update(float) { Build(kBatch); }

void LearningsAllView::OnDestroy() { cards_.Dispose(); }

void LearningsAllView::Queue(Engine::Node& container, const char* prefix, LearningType type) {
  std::vector<Engine::Node*> old;
  // The pointers are copied first, so that destroying a child cannot disturb the list being
  // walked.
  for (const auto& child : container.Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();
  for (const Domain::Learnings::LearningPtr& item : Actions::AddLearning::Candidates(type)) {
    pending_.push_back({&container, prefix + item->GetId(), item});
  }
}

void LearningsAllView::Build(std::size_t count) {
  if (next_ >= pending_.size()) return;
  const Morvane::Utils::DateTime today = Morvane::Utils::DateTime::Now();
  // The end is capped at the queue's size, so next_ never passes it and Pending() cannot wrap
  // below zero. With 30 items the total goes from 8 to 20 to 30.
  for (const std::size_t end = std::min(pending_.size(), next_ + count); next_ < end; ++next_) {
    const Card& pending = pending_[next_];
    LearningItemView& card = LearningItemView::Build(*pending.container, pending.name, false);
    card.SetDate(today);
    card.SetMessage(pending.item->GetTitle());
    // The item is captured by itself, not through pending_, which is cleared on the next show.
    cards_.Add(card.OnOpen().Subscribe([this, item = pending.item] {
      if (open) open(item);
    }));
  }
}

}  // namespace Application::Core::View::Screens::Learnings
