/*
 * Shows the person's learnings, the first of the list as a large card and the rest in batches.
 * OnShow clears what an earlier show built, gets the list through DailyLearning::Ensure and keeps
 * all but the first item in earlier_. Update watches the scroll position and adds a batch when the
 * end comes near. shown_ counts the earlier cards already built and is also the index of the next
 * one.
 */
#include "app/screens/learnings/LearningsView.h"

#include <stdexcept>
#include <string>

#include "app/widgets/learnings/LearningItemView.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Learnings {

using Widgets::Learnings::DailyLearning;
using Widgets::Learnings::LearningItemView;

namespace {

// Loads the next batch while less than this share of the page is left below the view.
constexpr float kLoadMoreBelow = 0.25f;

// Collects the pointers before destroying, so that the list of children is not walked while it
// changes.
void DestroyChildren(Engine::Node& node) {
  std::vector<Engine::Node*> children;
  for (const auto& child : node.Children()) children.push_back(child.get());
  for (Engine::Node* child : children) child->Destroy();
}

}  // namespace

void LearningsView::OnShow() {
  if (!backButton || !viewAllButton || !todayContainer || !earlierContainer || !earlierSection ||
      !getOwnLearnings || !addLearning) {
    throw std::logic_error("LearningsView is missing a layout field");
  }
  cards_.Dispose();
  cards_.Clear();
  DestroyChildren(*todayContainer);
  DestroyChildren(*earlierContainer);
  OwnWhileShown(backButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(viewAllButton->OnClick().Subscribe([this] {
    if (viewAll) viewAll();
  }));

  std::vector<Domain::Learnings::OwnLearning> learnings =
      DailyLearning::Ensure(getOwnLearnings, addLearning);
  shown_ = 0;
  earlier_.clear();
  if (!learnings.empty()) {
    // The front item is used here and stays where it is; only the items after it are moved into
    // earlier_.
    AddCard(*todayContainer, "today", learnings.front(), true);
    earlier_.assign(std::make_move_iterator(learnings.begin() + 1),
                    std::make_move_iterator(learnings.end()));
  }
  // With no earlier items the whole section is hidden, heading included.
  earlierSection->SetActive(!earlier_.empty());
  AddEarlierBatch();
}

void LearningsView::Update(float) {
  // Stops early once every earlier card is built, so the scroll position is no longer asked for.
  if (shown_ >= earlier_.size() || !scroll) return;
  if (scroll->VerticalNormalizedPosition() < kLoadMoreBelow) AddEarlierBatch();
}

void LearningsView::OnDestroy() { cards_.Dispose(); }

void LearningsView::AddCard(Engine::Node& container, const std::string& name,
                            const Domain::Learnings::OwnLearning& learning, bool large) {
  LearningItemView& card = LearningItemView::Build(container, name, large);
  card.SetDate(learning.GetDate());
  card.SetMessage(learning.GetLearning()->GetTitle());
  cards_.Add(card.OnOpen().Subscribe([this, item = learning.GetLearning()] {
    if (open) open(item);
  }));
  // Comes after the card is built, so that the row is added to the container behind it.
  if (large) AddReadAloud(container, *card.messageText);
}

// Today's words, which may be a long quote, can be heard without opening them: a speaker under
// the card, at its right.
void LearningsView::AddReadAloud(Engine::Node& container, Engine::Label& words) {
  Engine::Node& row = container.AddChild("readAloudRow");
  row.SetSize({0, Engine::Theme::MinTouchTarget});
  // The text is read from the label when the button asks for it, not copied now. The label must
  // therefore live as long as the button; both are made for the same container, which OnShow
  // empties as a whole.
  Engine::Label* text = &words;
  Widgets::ReadAloud::ReadAloudButton::Add(row, [text] { return text->Text(); })
      .GetNode()
      .SetPosition({0, 0});
}

void LearningsView::AddEarlierBatch() {
  // With 29 earlier items the batches end at 12, 24 and 29. Names go on counting across batches,
  // so the second one starts at "earlier_12".
  const std::size_t end = std::min(earlier_.size(), shown_ + kBatch);
  for (; shown_ < end; ++shown_) {
    AddCard(*earlierContainer, "earlier_" + std::to_string(shown_), earlier_[shown_], false);
  }
}

}  // namespace Application::Core::View::Screens::Learnings
