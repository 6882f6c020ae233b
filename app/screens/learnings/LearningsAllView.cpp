#include "app/screens/learnings/LearningsAllView.h"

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
  AddCards(*quotesContainer, "quote_", LearningType::Quote);
  AddCards(*storiesContainer, "story_", LearningType::Story);
  AddCards(*gamesContainer, "game_", LearningType::Game);
}

void LearningsAllView::OnDestroy() { cards_.Dispose(); }

void LearningsAllView::AddCards(Engine::Node& container, const char* prefix, LearningType type) {
  std::vector<Engine::Node*> old;
  for (const auto& child : container.Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();
  const Morvane::Utils::DateTime today = Morvane::Utils::DateTime::Now();
  for (const Domain::Learnings::LearningPtr& item : Actions::AddLearning::Candidates(type)) {
    LearningItemView& card = LearningItemView::Build(container, prefix + item->GetId(), false);
    card.SetDate(today);
    card.SetMessage(item->GetTitle());
    cards_.Add(card.OnOpen().Subscribe([this, item] {
      if (open) open(item);
    }));
  }
}

}  // namespace Application::Core::View::Screens::Learnings
