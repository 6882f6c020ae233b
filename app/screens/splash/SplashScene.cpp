/*
 * Builds the splash scene's node tree, a full-size background panel with a centred logo group, and
 * registers the builder under the scene's name. SplashView is given the logo node alone, so the
 * mark and the wordmark fade while the background stays as it is.
 */
#include "app/screens/splash/SplashScene.h"

#include "Version.h"
#include "app/screens/splash/SplashView.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"
#include "platform/engine/Viewport.h"

namespace Application::Core::View::Screens::Splash {

namespace Theme = Engine::Theme;

namespace {

constexpr float kMarkSize = 320;
constexpr float kWordmarkHeight = 120;
constexpr float kGap = Theme::Space::XL;

Engine::Node& BuildLogo(Engine::Node& root) {
  Engine::Node& logo = root.AddChild("logo");
  logo.SetAnchor({0.5f, 0.5f});
  logo.SetPivot({0.5f, 0.5f});
  // The group is as tall as its contents, 320 + kGap + 120, with the mark pinned to its top edge
  // and the wordmark to its bottom edge. The gap between them is simply the height left over, so a
  // part that changes size has to stay in this sum.
  logo.SetSize({Engine::Viewport::kCanvasWidth, kMarkSize + kGap + kWordmarkHeight});

  Engine::Node& mark = logo.AddChild("mark");
  mark.SetAnchor({0.5f, 0});
  mark.SetPivot({0.5f, 0});
  mark.SetSize({kMarkSize, kMarkSize});
  mark.AddComponent<Engine::Image>("pictures/splash/WaveMark.svg");

  Engine::Node& wordmark = logo.AddChild("wordmark");
  wordmark.SetAnchor({0.5f, 1});
  wordmark.SetPivot({0.5f, 1});
  wordmark.SetSize({Engine::Viewport::kCanvasWidth, kWordmarkHeight});
  auto& label =
      wordmark.AddComponent<Engine::Label>(Tidewell::kProductName, Theme::Display, Theme::Ink);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  return logo;
}

}  // namespace

void SplashScene::Build(Engine::Node& root) {
  Engine::Node& view = root.AddChild("SplashView");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  auto& splash = view.AddComponent<SplashView>();
  splash.logo = &BuildLogo(view);
}

void SplashScene::Register() { Engine::SceneRegistry::Register(kName, &SplashScene::Build); }

}  // namespace Application::Core::View::Screens::Splash
