/*
 * Lays out the chant screen on the shared activity frame and wires it to PadmeView: a glow, a
 * lotus with a hit area as the play button, the frame's instruction label, and two clips played
 * one after the other.
 */
#include "app/screens/activities/padme/PadmeScene.h"

#include "app/screens/activities/frame/ActivityFrame.h"
#include "app/screens/activities/frame/MusicPause.h"
#include "app/screens/activities/frame/StartLayout.h"
#include "app/screens/activities/padme/PadmeView.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Padme {

namespace Theme = Engine::Theme;
using Activities::StartLayout;

void PadmeScene::Build(Engine::Node& root) {
  auto frame =
      Activities::ActivityFrame::Build(root, "PadmeView", "Padme", Theme::Background, true);
  frame.view.AddComponent<Activities::MusicPause>();
  auto& padme = frame.view.AddComponent<PadmeView>();

  // The glow is 940 units square against the lotus's 640, and only the glow is set breathing.
  Engine::Node& glow =
      StartLayout::Picture(frame.stage, "glow", "pictures/lotus_glow.svg", {940, 940}, 0.5f);
  StartLayout::Breathe(glow, 5.0f);
  Engine::Node& lotus =
      StartLayout::Picture(frame.stage, "symbol", "pictures/lotus.svg", {640, 640}, 0.5f);
  padme.playButton = &StartLayout::HitArea(frame.stage, lotus);
  padme.instructions = frame.instructions->GetComponent<Engine::Label>();
  // The player sits on the view and not on the button, because PadmeView::Play deactivates the
  // button's node while the sound goes on.
  padme.audioSource = &frame.view.AddComponent<Engine::AudioSource>();
  padme.music1 = Morvane::Sounds::SoundClips::Get("chant_intro");
  padme.music2 = Morvane::Sounds::SoundClips::Get("chant_loop");
}

void PadmeScene::Register() { Engine::SceneRegistry::Register(kName, &PadmeScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Padme
