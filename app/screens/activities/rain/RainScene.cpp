/*
 * Builds the rain screen and wires it into RainView. The stage holds the drops, the clouds and the
 * thunder flash; the view itself holds the thunder source, one child node per rain layer and the
 * card with the two sliders. Nothing is started here: RainView starts the layers on its first
 * update, sets their volumes and the drop rate from the first slider, and times the thunder from
 * the second. The starting values given to the sliders are therefore what a visit begins with.
 */
#include "app/screens/activities/rain/RainScene.h"

#include <string>

#include "app/screens/activities/frame/ActivityFrame.h"
#include "app/screens/activities/frame/MusicPause.h"
#include "app/screens/activities/rain/RainView.h"
#include "libs/localizations/ui/Localizable.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Rain {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Sounds::SoundClips;

// Indexed by layer number, the same number RainView::SetRain passes on to decide which layers are
// heard. Build reads one name for each entry of audioSources, so the table and that array must
// keep the same length.
constexpr const char* kLayerSounds[] = {"rain_drizzle", "rain_leaves", "rain_window",
                                        "rain_gutter",  "rain_heavy",  "rain_rumble"};
// Two rows of 56 + 96, 24 between them and 48 above and below: 304 + 24 + 96 = 424. AddSliderRow
// places the rows by Theme::Space values, so a change to the spacing has to be made in both
// places.
constexpr float kCardHeight = 2 * (56 + 96) + 24 + 2 * 48;
constexpr float kLabelHeight = 56;
constexpr float kSliderHeight = 96;
constexpr float kRowHeight = kLabelHeight + kSliderHeight + Theme::Space::M;

Engine::ParticleEmitter& AddRain(Engine::Node& stage) {
  // Born along the top edge, the drops fall through the whole node and are gone past its bottom.
  Engine::Node& rain = stage.AddChild("rainParticle");
  rain.Stretch();
  auto& emitter = rain.AddComponent<Engine::ParticleEmitter>(0.0f);
  Engine::ParticleEmitter::Look look;
  look.color = Engine::WithAlpha(Theme::Tide, 0.45f);
  look.width = 4;
  look.streak = 60;
  emitter.SetLook(look);
  return emitter;
}

Morvane::Reactivex::Tweener::UIColorTweener& AddFlash(Engine::Node& view) {
  Engine::Node& flash = view.AddChild("flash");
  flash.Stretch();
  auto& panel = flash.AddComponent<Engine::Panel>(Engine::WithAlpha(Theme::White, 0));
  // The flash covers the whole stage, so it must let touches through even while it is invisible.
  panel.SetBlocksPointer(false);
  auto& tweener = flash.AddComponent<Morvane::Reactivex::Tweener::UIColorTweener>();
  // A soft brightening that comes and goes, never a white-out.
  tweener.from = {1, 1, 1, 0};
  // The colour stays white and only the alpha moves, from 0 up to 0.45; pingPong brings it back
  // down.
  tweener.to = {1, 1, 1, 0.45f};
  tweener.duration = 0.35f;
  tweener.pingPong = true;
  // RainView::Thunder plays the flash after each roll, so it must not run when the screen opens.
  tweener.playOnAwake = false;
  return tweener;
}

Engine::Slider& AddSliderRow(Engine::Node& card, int row, const std::string& name, const char* key,
                             float maximum, float value) {
  // Row 0 starts right below the card's top padding, row 1 one kRowHeight further down.
  const float top = Theme::Space::XL + kRowHeight * static_cast<float>(row);
  Engine::Node& label = card.AddChild(name + "Label");
  label.SetAnchors({0, 0}, {1, 0});
  label.SetPivot({0.5f, 0});
  label.SetPosition({0, top});
  // The anchors span the card's width, so a negative width is taken off it: one CardPadding on
  // each side.
  label.SetSize({-2 * Theme::Space::CardPadding, kLabelHeight});
  label.AddComponent<Engine::Label>("", Theme::Label, Theme::Ink).SetWrap(false);
  label.AddComponent<Morvane::Localizations::Localizable>(key);

  Engine::Node& slider = card.AddChild(name);
  slider.SetAnchors({0, 0}, {1, 0});
  slider.SetPivot({0.5f, 0});
  slider.SetPosition({0, top + kLabelHeight});
  slider.SetSize({-2 * Theme::Space::CardPadding, kSliderHeight});
  return slider.AddComponent<Engine::Slider>(0.0f, maximum, value);
}

}  // namespace

void RainScene::Build(Engine::Node& root) {
  auto frame = Activities::ActivityFrame::Build(root, "RainView", "Rain", Theme::TideLight, false);
  frame.view.AddComponent<Activities::MusicPause>();
  auto& rain = frame.view.AddComponent<RainView>();
  rain.rainParticle = &AddRain(frame.stage);
  Engine::Node& clouds = frame.stage.AddChild("clouds");
  clouds.SetAnchors({0, 0}, {1, 0});
  clouds.SetPivot({0.5f, 0});
  clouds.SetSize({0, 360});
  auto& sky = clouds.AddComponent<Engine::Image>("pictures/clouds.svg");
  sky.SetPreserveAspect(false);
  sky.SetBlocksPointer(false);
  rain.thunderTweener = &AddFlash(frame.stage);
  rain.thunderSource = &frame.view.AddComponent<Engine::AudioSource>();
  rain.thunderClip = SoundClips::Get("thunder");

  for (size_t layer = 0; layer < rain.audioSources.size(); ++layer) {
    Engine::Node& node = frame.view.AddChild("rain_" + std::to_string(layer));
    // The node carries only a sound and takes no room. Each layer has a source of its own because
    // all of them play at once and are turned up or down separately.
    node.SetSize({0, 0});
    auto& source = node.AddComponent<Engine::AudioSource>();
    source.clip = SoundClips::Get(kLayerSounds[layer]);
    source.loop = true;
    rain.audioSources[layer] = &source;
  }

  Engine::Node& card = frame.view.AddChild("controls");
  card.SetAnchors({0, 1}, {1, 1});
  card.SetPivot({0.5f, 1});
  // Anchored to the bottom edge with the pivot there too, so a negative y lifts the card off it.
  card.SetPosition({0, -Theme::Space::XXXL});
  card.SetSize({-2 * Theme::Space::ScreenMargin, kCardHeight});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  rain.rainIntensity =
      &AddSliderRow(card, 0, "rainIntensity", "rain_strength", kMaxRain, kStartRain);
  rain.thunderIntensity =
      &AddSliderRow(card, 1, "thunderIntensity", "thunder_pause", kMaxThunder, kStartThunder);
}

void RainScene::Register() { Engine::SceneRegistry::Register(kName, &RainScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Rain
