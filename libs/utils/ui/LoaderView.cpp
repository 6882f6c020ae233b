/*
 * Builds the loading indicator's nodes on demand and keeps one process-wide pointer to the view.
 * Current() builds on the stage's overlay when that pointer is null, and the destructor clears it,
 * so a later Current() can build again. Only the content child is switched on and off.
 */
#include "libs/utils/ui/LoaderView.h"

#include "libs/utils/ui/Loader.h"
#include "libs/utils/ui/Spinner.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"

namespace Morvane::Utils::UI {

namespace Theme = Engine::Theme;

namespace {

LoaderView* instance = nullptr;

constexpr float kCardSize = 240;
constexpr float kSpinnerSize = 120;
// Lighter than a dialog's backdrop: the screen stays readable while work finishes.
constexpr Engine::Color kVeil = Engine::WithAlpha(Theme::Ink, 0.2f);

}  // namespace

LoaderView::~LoaderView() {
  // The check keeps the end of an unregistered view from clearing a pointer to another one.
  if (instance == this) instance = nullptr;
}

LoaderView* LoaderView::Existing() { return instance; }

LoaderView* LoaderView::Current() {
  if (!instance) {
    if (Engine::Stage* stage = Engine::Stage::Current()) instance = Build(stage->OverlayRoot());
  }
  return instance;
}

LoaderView* LoaderView::Build(Engine::Node& overlay) {
  Engine::Node& root = overlay.AddChild("Loader");
  root.Stretch();
  root.SetSurvivesSceneChange(true);
  LoaderView& view = root.AddComponent<LoaderView>();

  Engine::Node& content = root.AddChild("content");
  content.Stretch();
  content.AddComponent<Engine::Panel>(kVeil);
  Engine::Node& card = content.AddChild("card");
  card.SetAnchor({0.5f, 0.5f});
  card.SetPivot({0.5f, 0.5f});
  card.SetSize({kCardSize, kCardSize});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  Engine::Node& spinner = card.AddChild("spinner");
  spinner.SetAnchor({0.5f, 0.5f});
  spinner.SetPivot({0.5f, 0.5f});
  spinner.SetSize({kSpinnerSize, kSpinnerSize});
  spinner.AddComponent<Spinner>();

  view.content = &content;
  // Starts hidden, so the first SetVisible(true) counts as a change and raises the root.
  content.SetActive(false);
  return &view;
}

// Moves the root to the last place among its siblings only when going from hidden to shown: with
// four overlay children it gets index 3. Repeated calls with true leave the order alone.
void LoaderView::SetVisible(bool visible) {
  if (!content) return;
  // Work that starts while a dialog is up still shows its progress above it.
  if (visible && !content->ActiveSelf())
    GetNode().SetSiblingIndex(GetNode().Parent()->Children().size() - 1);
  content->SetActive(visible);
}

bool LoaderView::IsVisible() const { return content && content->ActiveSelf(); }

}  // namespace Morvane::Utils::UI
