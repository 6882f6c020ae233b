/*
 * Builds a screen with one instruction and a stage filled by drawn waves, and registers that
 * builder under the scene's name.
 */
#include "app/screens/activities/focus/FocusScene.h"

#include "app/screens/activities/focus/CalmWaves.h"
#include "app/screens/activities/focus/FocusView.h"
#include "app/screens/activities/frame/ActivityFrame.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Focus {

void FocusScene::Build(Engine::Node& root) {
  auto frame = Activities::ActivityFrame::Build(
      root, "FocusView", "Focus", Engine::Theme::Background, true, "focus_instructions");
  frame.view.AddComponent<FocusView>();
  // The stage is drawn beneath the frame's buttons, so the waves can stretch over all of it
  // without covering the back arrow.
  Engine::Node& waves = frame.stage.AddChild("waves");
  waves.Stretch();
  waves.AddComponent<CalmWaves>();
}

void FocusScene::Register() { Engine::SceneRegistry::Register(kName, &FocusScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Focus
