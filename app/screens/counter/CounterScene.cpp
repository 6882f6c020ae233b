/*
 * Builds the node tree of the counter screen and connects CounterView to the app's actions. Build
 * first creates the layout and stores pointers to its buttons, label and counter widget in the
 * view, then fills the view's function members with lambdas that call the providers. This keeps
 * the view free of any provider, so its collaborators can be replaced one by one.
 */
#include "app/screens/counter/CounterScene.h"

#include <optional>

#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/counter/CounterView.h"
#include "app/screens/track/TrackingLayout.h"
#include "app/widgets/counter/WidgetCounterLayout.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"

namespace Application::Core::View::Screens::Counter {
namespace {

namespace Theme = Engine::Theme;
using Track::TrackingLayout;

// The layout is 1080 wide with the screen margin taken off both sides. The counter widget and the
// choice row are both sized from this value, so their edges line up.
constexpr float kColumnWidth = 1080 - 2 * Theme::Space::ScreenMargin;

Engine::Button& AddShareButton(Engine::Node& view) {
  Engine::Node& node = view.AddChild("shareButton");
  // Anchor and pivot are both the top right corner, so the negative x moves the button inwards
  // from the right edge.
  node.SetAnchor({1, 0});
  node.SetPivot({1, 0});
  node.SetPosition({-Theme::Space::L, TrackingLayout::kTopBar});
  node.SetSize({Theme::MinTouchTarget, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  // The picture has a size of its own, apart from the touch area around it.
  icon.SetSize({72, 72});
  icon.AddComponent<Engine::Image>("pictures/share.svg", Theme::Ink);
  return button;
}

// Cancel and apply share one row, apply on the right as the positive choice.
void AddChoiceRow(Engine::Node& column, CounterView& counter) {
  Engine::Node& row = column.AddChild("choices");
  row.SetSize({0, Theme::PrimaryButtonHeight});
  // The gap comes off before halving, so both buttons and the gap fill the column exactly. With a
  // column of 984 and a gap of 24, each button is 480 wide and apply runs from 504 to 984.
  const float half = (kColumnWidth - Theme::Space::M) / 2;
  counter.cancelButton = &TrackingLayout::Button(row, "cancelButton", "cancel", false);
  counter.cancelButton->GetNode().SetRect({0, 0, half, Theme::PrimaryButtonHeight});
  counter.applyButton = &TrackingLayout::Button(row, "applyButton", "counter_apply", true);
  counter.applyButton->GetNode().SetRect(
      {half + Theme::Space::M, 0, half, Theme::PrimaryButtonHeight});
}

}  // namespace

void CounterScene::Build(Engine::Node& root) {
  Engine::Node& view = TrackingLayout::Screen(root, "CounterView");
  Engine::Node& column = TrackingLayout::Page(view);
  // Added before its buttons exist; the pointers are filled in as the layout is made, and OnShow
  // throws if a required one is still null.
  auto& counter = view.AddComponent<CounterView>();
  counter.backButton = &TrackingLayout::BackButton(view);
  counter.shareButton = &AddShareButton(view);
  TrackingLayout::Text(column, "title", Theme::Title, Theme::Ink, "counter_title");
  TrackingLayout::Space(column, Theme::Space::S);
  counter.widgetCounter = &Widgets::Counter::WidgetCounterLayout::Build(column, kColumnWidth, true);
  TrackingLayout::Space(column, Theme::Space::S);
  TrackingLayout::Text(column, "since", Theme::Caption, Theme::InkSoft, "since");
  counter.sinceText = &TrackingLayout::Text(column, "sinceText", Theme::Heading, Theme::Ink);
  TrackingLayout::Space(column, Theme::Space::L);
  counter.resetButton = &TrackingLayout::Button(column, "resetButton", "counter_reset", false);
  AddChoiceRow(column, counter);

  // The view and the widget read the same source, so the "since" text and the boxes start from one
  // moment. The action is fetched on each call rather than kept.
  auto getHarmTime = [] { return Infra::Providers::ActionProvider::GetHarmTime()->Execute(); };
  counter.getHarmTime = getHarmTime;
  counter.widgetCounter->getHarmTime = getHarmTime;
  counter.setCounter = [](const Morvane::Utils::DateTime& time) {
    // The result goes back to Apply, where false keeps the edit open.
    return Infra::Providers::ActionProvider::SetCounter()->Execute(time);
  };
  counter.tellNotSaved = [] {
    using Morvane::Localizations::LocalizationService;
    Morvane::Dialogs::DialogService::ShowDialog(LocalizationService::GetText("not_saved_title"),
                                                LocalizationService::GetText("counter_save_failed"),
                                                LocalizationService::GetText("close"))
        .Subscribe();
  };
  counter.share = [] {
    // The end of this observable is what brings back the buttons that CounterView hides while
    // sharing.
    return Infra::Providers::ActionProvider::ShareContent()->Execute(std::nullopt, "counter");
  };
  counter.back = [] { Infra::Providers::NavigationProvider::Back(); };
}

void CounterScene::Register() { Engine::SceneRegistry::Register(kName, &CounterScene::Build); }

}  // namespace Application::Core::View::Screens::Counter
