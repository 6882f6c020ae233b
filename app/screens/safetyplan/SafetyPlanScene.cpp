/*
 * Puts the safety plan screen together and gives its view the services it works with. Build
 * creates the page and the seven step cards, stores their parts in SafetyPlanView, adds the
 * save-failure card and ends with Wire, which sets the callbacks for loading, saving, calling,
 * opening and sharing. The view therefore reaches storage and other screens through these
 * callbacks, and they must be in place before it is shown, because its OnShow already loads the
 * plan, the contacts and the crisis lines.
 */
#include "app/screens/safetyplan/SafetyPlanScene.h"

#include "app/actions/CallNumber.h"
#include "app/domain/safetyplan/SafetyPlanRepository.h"
#include "app/infra/buttons/BackButton.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/help/HelpView.h"
#include "app/screens/safetyplan/SafetyPlanView.h"
#include "app/screens/track/TrackingLayout.h"
#include "app/widgets/readaloud/ReadAloudButton.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::SafetyPlan {
namespace {

namespace Theme = Engine::Theme;
using Track::TrackingLayout;

// A card fixed under the back arrow, over the page, so the message is seen wherever the page is
// scrolled.
Engine::Label& AddSaveError(Engine::Node& view) {
  Engine::Node& card = view.AddChild("saveError");
  // Anchored to both sides of the view, so the negative width below leaves one screen margin on
  // the left and one on the right.
  card.SetAnchors({0, 0}, {1, 0});
  card.SetPivot({0.5f, 0});
  card.SetPosition({0, TrackingLayout::kColumnTop});
  card.SetSize({-2 * Theme::Space::ScreenMargin, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetFitHeight(true);
  Engine::Label& text = TrackingLayout::Text(card, "saveErrorText", Theme::Body, Theme::Ink);
  // Hidden until a save fails; the view shows and hides the whole card, not just the text returned
  // here.
  card.SetActive(false);
  return text;
}

std::vector<Domain::Help::CrisisLine> CrisisLines() {
  const auto& directory = Domain::Help::CrisisDirectory::Bundled();
  // The country the help screen shows, so both offer the same lines.
  std::string country =
      Morvane::Storage::StorageService::GetString(Help::HelpView::kCountryKey, "");
  // A stored country the directory does not know gives way to the region of the device, and
  // without a region an empty country is looked up.
  if (!directory.Has(country)) country = Domain::Help::DeviceRegion().value_or("");
  return directory.LinesOf(country);
}

void Wire(SafetyPlanView& view) {
  using Infra::Providers::ActionProvider;
  // An empty optional is not the same as an empty plan: the view then treats the plan as not
  // stored and writes it at the next save.
  view.load = [] { return Domain::SafetyPlan::SafetyPlanRepository().TryGet(); };
  view.save = [](const Domain::SafetyPlan::SafetyPlan& plan) {
    if (Domain::SafetyPlan::SafetyPlanRepository().Save(plan)) return Platform::WriteFailure::None;
    // The cause is read straight after the failed write, before another write can replace it.
    const Platform::WriteFailure failure = Morvane::Storage::StorageService::LastWriteFailure();
    // The view takes None for success, so a failed save without a recorded cause has to be
    // reported as Other.
    return failure == Platform::WriteFailure::None ? Platform::WriteFailure::Other : failure;
  };
  view.openActivity = [](const std::string& id) {
    Infra::Providers::NavigationProvider::Activity(id);
  };
  view.call = [](const std::string& name, const std::string& number) {
    Actions::CallNumber().Execute(name, number);
  };
  view.contacts = [] { return ActionProvider::GetContacts()->Execute(); };
  view.crisisLines = &CrisisLines;
  view.share = [](const std::string& text) {
    Infra::Providers::ServiceProvider::ShareService()->Share(text, false).Subscribe();
  };
}

}  // namespace

void SafetyPlanScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "SafetyPlanView");
  Engine::Node& column = TrackingLayout::Page(view);
  // The back arrow has its own component and is not wired to the view; the view has its say on
  // leaving through the leave guard it sets in OnShow.
  TrackingLayout::BackButton(view).GetNode().AddComponent<Infra::BackButton>();
  auto& plan = view.AddComponent<SafetyPlanView>();
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "safety_plan_title");
  TrackingLayout::Text(column, "intro", Theme::Body, Theme::InkSoft, "safety_plan_intro");
  // Steps are numbered from 1 but the array starts at 0, so step 1 is kept in steps[0].
  for (int step = 1; step <= Domain::SafetyPlan::SafetyPlan::kSteps; ++step)
    plan.steps[static_cast<size_t>(step - 1)] = SafetyPlanLayout::BuildStep(column, step);
  TrackingLayout::Space(column, Theme::Space::S);
  plan.shareButton = &TrackingLayout::Button(column, "shareButton", "safety_plan_share", false);
  // Reads the plan as it would be shared: the person's own words, step by step.
  Widgets::ReadAloud::ReadAloudButton::Add(view, [&plan] { return plan.ShareText(); });
  plan.saveErrorText = &AddSaveError(view);
  // Found by the name that AddSaveError gives the card, so the two must be changed together.
  plan.saveError = view.Find("saveError");
  Wire(plan);
}

void SafetyPlanScene::Register() {
  Engine::SceneRegistry::Register(kName, &SafetyPlanScene::Build);
}

}  // namespace Application::Core::View::Screens::SafetyPlan
