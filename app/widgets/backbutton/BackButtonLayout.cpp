/*
 * Adds a square touch target with an arrow in it; the returned button has no action yet, so the
 * caller subscribes to it.
 */
#include "app/widgets/backbutton/BackButtonLayout.h"

#include "platform/engine/Image.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Widgets::BackButton {

namespace Theme = Engine::Theme;

Engine::Button& BackButtonLayout::Build(Engine::Node& view, float top) {
  Engine::Node& back = view.AddChild("backButton");
  back.SetRect({Theme::Space::L, top, Theme::MinTouchTarget, Theme::MinTouchTarget});
  auto& button = back.AddComponent<Engine::Button>();
  Engine::Node& icon = back.AddChild("icon");
  // Anchor and pivot both at the middle keep the icon centred whatever size the touch target has.
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({72, 72});
  icon.AddComponent<Engine::Image>("pictures/back.svg", Theme::Ink);
  return button;
}

}  // namespace Application::Core::View::Widgets::BackButton
