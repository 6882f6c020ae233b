/*
 * Builds the singing bowl screen and hands TibetanView the parts it switches. The rings and the
 * bowl are pictures on the stage, with a touch area made from the bowl as the play button. The
 * sound is only prepared here: source and clip are passed over separately, and TibetanView::Play
 * brings them together at the first touch.
 */
#include "app/screens/activities/tibetan/TibetanScene.h"

#include "app/screens/activities/frame/ActivityFrame.h"
#include "app/screens/activities/frame/MusicPause.h"
#include "app/screens/activities/frame/StartLayout.h"
#include "app/screens/activities/tibetan/TibetanView.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Tibetan {

namespace Theme = Engine::Theme;
using Activities::StartLayout;

void TibetanScene::Build(Engine::Node& root) {
  auto frame =
      Activities::ActivityFrame::Build(root, "TibetanView", "Tibetan", Theme::Background, true);
  frame.view.AddComponent<Activities::MusicPause>();
  auto& tibetan = frame.view.AddComponent<TibetanView>();

  Engine::Node& rings =
      StartLayout::Picture(frame.stage, "symbol", "pictures/bowl_rings.svg", {900, 520}, 0.4f);
  // The rings are set breathing here, but TibetanView keeps their node inactive until the bowl is
  // struck.
  StartLayout::Breathe(rings, 4.0f);
  Engine::Node& bowl =
      StartLayout::Picture(frame.stage, "bowl", "pictures/bowl.svg", {760, 560}, 0.6f);
  tibetan.playButton = &StartLayout::HitArea(frame.stage, bowl);
  tibetan.symbol = &rings;
  // The frame built above has to bring an instructions node, as it is dereferenced here.
  tibetan.instructions = frame.instructions->GetComponent<Engine::Label>();
  tibetan.audioSource = &frame.view.AddComponent<Engine::AudioSource>();
  tibetan.music = Morvane::Sounds::SoundClips::Get("singing_bowl_loop");
}

void TibetanScene::Register() { Engine::SceneRegistry::Register(kName, &TibetanScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Tibetan
