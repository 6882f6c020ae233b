/*
 * Builds the breathing screen and registers its builder under kName. Build places everything from
 * the top down, each offset derived from the one above it, so changing the circle's size moves the
 * texts and the button as well. It then hands the created parts to BreathView, whose OnShow throws
 * if one of the four pointers is missing.
 */
#include "app/screens/activities/breath/BreathScene.h"

#include "app/screens/activities/breath/BreathView.h"
#include "app/screens/activities/common/ActivityLayout.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Breath {
namespace {

namespace Theme = Engine::Theme;

constexpr float kCircleSize = 720;
constexpr float kCircleTop = ActivityLayout::kContentTop + Theme::Space::XXL;
constexpr float kRing = 56;
constexpr float kInstructionTop = kCircleTop + kCircleSize + Theme::Space::XL;
// A function, not a constant, because Growth reads the current text scale: at scale 1 or below it
// adds 0, above that it moves the countdown down by what the instruction gained.
float CountdownTop() {
  return kInstructionTop + 60 * 1.2f + Theme::Space::S + ActivityLayout::Growth(Theme::Title);
}
float StartTop() {
  return CountdownTop() + 30 * 1.35f + Theme::Space::XXL + ActivityLayout::Growth(Theme::Caption);
}

Engine::Node& AddCircle(Engine::Node& view) {
  Engine::Node& circle = view.AddChild("circleTransform");
  circle.SetAnchor({0.5f, 0});
  circle.SetPivot({0.5f, 0.5f});
  // The pivot is the centre, so the position is the top plus 360, and BreathView's scaling keeps
  // the circle around one point.
  circle.SetPosition({0, kCircleTop + kCircleSize / 2});
  circle.SetSize({kCircleSize, kCircleSize});
  circle.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Pill);
  Engine::Node& disc = circle.AddChild("disc");
  disc.Stretch(kRing);
  disc.AddComponent<Engine::Panel>(Engine::WithAlpha(Theme::Tide, 0.75f), Theme::Radius::Pill);
  return circle;
}

}  // namespace

void BreathScene::Build(Engine::Node& root) {
  Engine::Node& view = ActivityLayout::Screen(root, "BreathView", "Breath");
  auto& breath = view.AddComponent<BreathView>();
  breath.circleTransform = &AddCircle(view);
  breath.instructionsText =
      ActivityLayout::Text(view, "instructionsText", kInstructionTop, Theme::Title)
          .GetComponent<Engine::Label>();
  breath.timeRemainingText = ActivityLayout::Text(view, "timeRemainingText", CountdownTop(),
                                                  Theme::Caption, Theme::InkSoft)
                                 .GetComponent<Engine::Label>();
  breath.startButton =
      &ActivityLayout::PrimaryButton(view, "startButton", StartTop(), "start_game");
}

void BreathScene::Register() { Engine::SceneRegistry::Register(kName, &BreathScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Breath
