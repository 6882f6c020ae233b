/*
 * Runs the activities screen while it is shown. OnShow wires the fixed buttons, rebuilds the tiles
 * and may open the urge sheet; the subscriptions and fades belong to that showing, so the next one
 * makes them anew. `sheet_` ties the rest together: it decides what the back key does, and it is
 * cleared when the sheet closes by any route.
 */
#include "app/screens/activities/ActivitiesView.h"

#include <stdexcept>
#include <vector>

#include "app/domain/activities/Activity.h"
#include "app/domain/activities/UrgeCheck.h"
#include "app/screens/activities/UrgeCheckSheet.h"
#include "core/reactivex/MainThread.h"
#include "libs/navigation/NavigationService.h"
#include "libs/utils/ui/AnimationExtensions.h"

namespace Application::Core::View::Screens::Activities {

using Domain::Activities::Activity;
using Domain::Activities::UrgeCheck;
using Morvane::Navigation::NavigationService;
using Morvane::Utils::UI::AnimationExtensions;

namespace {

// Copies `action`, so a collaborator replaced while the screen is shown takes effect at the next
// showing. A null button is skipped, and an empty action makes the press do nothing.
void Follow(Engine::Component& owner, Engine::Button* button, const std::function<void()>& action) {
  if (!button) return;
  owner.OwnWhileShown(button->OnClick().Subscribe([action](Engine::Button::Unit) {
    if (action) action();
  }));
}

}  // namespace

void ActivitiesView::OnShow() {
  if (!activitiesContainer || !buttonTemplate)
    throw std::logic_error("ActivitiesView is missing a layout field");
  NavigationService::DisableBack();
  Follow(*this, randomButton, random);
  Follow(*this, cardButton, card);
  Follow(*this, callButton, call);
  Follow(*this, backButton, back);
  Follow(*this, helpButton, help);
  Follow(*this, planButton, plan);
  Follow(*this, hopeBoxButton, hopeBox);
  BuildButtons();
  AskIfTheUrgePassed();
}

void ActivitiesView::BuildButtons() {
  // Showing the screen again must never duplicate the list.
  std::vector<Engine::Node*> old;
  // Collected first, since destroying a child may change the list being walked.
  for (const auto& child : activitiesContainer->Children()) old.push_back(child.get());
  for (Engine::Node* child : old) {
    // Destroy may take effect only later, so the old tile is hidden at once.
    child->SetActive(false);
    child->Destroy();
  }
  float delay = kFirstDelay;
  for (const Activity& activity : Activity::All()) {
    ActivityButton& button = buttonTemplate(*activitiesContainer, activity.GetId());
    // Added before use: the first tile fades in after 0.6 seconds, the second after 0.8.
    delay += kDelayStep;
    OwnWhileShown(AnimationExtensions::FadeIn(button.GetNode(), kFadeSeconds, delay));
    button.SetTitle(activity.GetTitle());
    OwnWhileShown(button.OnEnter().Subscribe([this, id = activity.GetId()](Engine::Button::Unit) {
      if (enter) enter(id);
    }));
  }
}

void ActivitiesView::AskIfTheUrgePassed() {
  // The open sheet is tested first, so no question is taken while one is still being asked.
  if (sheet_ || !UrgeCheck::Instance().TakeQuestion(Morvane::Reactivex::MainThread::FrameTime()))
    return;
  UrgeCheckSheet::Actions actions;
  actions.random = random;
  actions.call = call;
  actions.help = help;
  actions.plan = plan;
  actions.hopeBox = hopeBox;
  actions.closed = [this] { sheet_ = nullptr; };
  sheet_ = UrgeCheckSheet::Show(UrgeCheck::Instance().LastActivity(), std::move(actions));
}

void ActivitiesView::CloseSheet() {
  if (sheet_) sheet_->Close();
  sheet_ = nullptr;
}

void ActivitiesView::Update(float) {
  if (!NavigationService::IsBackPressed()) return;
  if (sheet_)
    CloseSheet();
  else if (back)
    back();
}

// The sheet hangs on the overlay, not under this node, so hiding the view would leave it up.
void ActivitiesView::OnHide() { CloseSheet(); }

}  // namespace Application::Core::View::Screens::Activities
