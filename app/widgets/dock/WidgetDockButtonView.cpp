/*
 * Works out whether a dock entry belongs to the current scene when it is shown, and paints its
 * icon and caption to match. The scene is not watched afterwards; a later change needs another
 * OnShow or a call of SetFocus.
 */
#include "app/widgets/dock/WidgetDockButtonView.h"

#include "core/reactivex/Observables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::Dock {

namespace Theme = Engine::Theme;

void WidgetDockButtonView::OnShow() {
  // An empty prefix would match every scene and light up every entry at once.
  SetFocus(!scenePrefix.empty() && Engine::SceneLoader::CurrentScene().starts_with(scenePrefix));
}

void WidgetDockButtonView::SetFocus(bool focus) {
  focus_ = focus;
  if (icon != nullptr) icon->SetAlpha(focus ? 1.0f : Theme::InactiveDockAlpha);
  if (caption != nullptr) caption->SetColor(focus ? Theme::Ink : Theme::InkSoft);
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> WidgetDockButtonView::OnClick() const {
  // Never emits nothing and does not complete, so callers can subscribe without checking for a
  // button.
  if (button == nullptr) return Morvane::Reactivex::Observables::Never<Morvane::Reactivex::Unit>();
  return button->OnClick();
}

}  // namespace Application::Core::View::Widgets::Dock
