/*
 * Lays out the instrument on the activity frame: the body picture first, the row of keys over it,
 * and the bridge across the keys. Each key is a node with a drawn tine inside and a note
 * component, and is listed with the one touch surface that finds keys under fingers. All the notes
 * share a single audio source on the view.
 */
#include "app/screens/activities/kalimba/KalimbaScene.h"

#include <array>
#include <string>

#include "app/screens/activities/frame/ActivityFrame.h"
#include "app/screens/activities/frame/MusicPause.h"
#include "app/screens/activities/kalimba/KalimbaKeys.h"
#include "app/screens/activities/kalimba/KalimbaNote.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Kalimba {
namespace {

namespace Theme = Engine::Theme;

// One pentatonic scale, so any keys played together sound well.
constexpr std::array<const char*, 9> kNotes{"kalimba_c4", "kalimba_d4", "kalimba_e4",
                                            "kalimba_g4", "kalimba_a4", "kalimba_c5",
                                            "kalimba_d5", "kalimba_e5", "kalimba_g5"};
// Each key's touch area is a full ninth of the width, so even nine keys keep the smallest
// touch target; the tine drawn inside it is narrower.
constexpr float kKeyWidth = 120;
constexpr float kTineWidth = 72;
constexpr float kLongestKey = 860;
constexpr float kShortestKey = 540;
constexpr float kKeysTop = 470;
constexpr float kBodyHeight = 1240;

void AddKey(Engine::Node& keysNode, size_t index, Engine::AudioSource& audio, KalimbaKeys& keys) {
  // Runs from 0 for the first key to 1 for the last, so lengths fall evenly: index 4 of 0 to 8
  // gives 0.5, and 860 - 320 * 0.5 = 700. At least two notes are needed, or this divides by zero.
  const float share = static_cast<float>(index) / static_cast<float>(kNotes.size() - 1);
  const float length = kLongestKey + (kShortestKey - kLongestKey) * share;
  Engine::Node& key = keysNode.AddChild("key_" + std::to_string(index));
  key.SetAnchor({0, 0});
  key.SetPivot({0.5f, 0});
  // The pivot is the key's top middle, hence the half width: centres run from 60 for the first key
  // to 1020 for the last, and neighbours touch without a gap.
  key.SetPosition({kKeyWidth * (static_cast<float>(index) + 0.5f), 0});
  key.SetSize({kKeyWidth, length});

  Engine::Node& tine = key.AddChild("tine");
  tine.SetAnchors({0.5f, 0}, {0.5f, 1});
  tine.SetPivot({0.5f, 0});
  // The anchors span the key from top to bottom, so a height of 0 means exactly as long as the
  // key.
  tine.SetSize({kTineWidth, 0});
  auto& panel = tine.AddComponent<Engine::Panel>(Theme::Surface, kTineWidth / 2);
  panel.SetBorder(Theme::Border, 4);
  panel.SetShadow(Theme::CardShadow);

  auto& note = key.AddComponent<KalimbaNote>();
  note.noteClip = Morvane::Sounds::SoundClips::Get(kNotes[index]);
  note.audio = &audio;
  // The touch surface looks only through this list, so a key left out would be drawn but stay
  // silent.
  keys.keys.push_back(&note);
}

}  // namespace

void KalimbaScene::Build(Engine::Node& root) {
  auto frame =
      Activities::ActivityFrame::Build(root, "KalimbaView", "Kalimba", Theme::Background, false);
  frame.view.AddComponent<Activities::MusicPause>();
  auto& audio = frame.view.AddComponent<Engine::AudioSource>();

  Engine::Node& body = frame.stage.AddChild("body");
  body.SetAnchors({0, 0}, {1, 0});
  body.SetPivot({0.5f, 0});
  // The body runs from 330 to 1570, which leaves the longest key, ending at 470 + 860 = 1330, well
  // inside it.
  body.SetPosition({0, kKeysTop - 140});
  // Nearly full width: nine keys of the smallest touch target fill the screen's width.
  body.SetSize({-2 * Theme::Space::XS, kBodyHeight});
  auto& picture = body.AddComponent<Engine::Image>("pictures/kalimba_body.svg");
  picture.SetPreserveAspect(false);

  Engine::Node& keysNode = frame.stage.AddChild("keys");
  keysNode.SetAnchor({0.5f, 0});
  keysNode.SetPivot({0.5f, 0});
  keysNode.SetPosition({0, kKeysTop});
  // Nine keys of 120 make the row 1080 wide, and it is as tall as the longest key.
  keysNode.SetSize({kKeyWidth * static_cast<float>(kNotes.size()), kLongestKey});
  auto& keys = keysNode.AddComponent<KalimbaKeys>();
  for (size_t i = 0; i < kNotes.size(); ++i) AddKey(keysNode, i, audio, keys);

  // The bridge the tines rest on.
  Engine::Node& bridge = frame.stage.AddChild("bridge");
  bridge.SetAnchors({0, 0}, {1, 0});
  bridge.SetPivot({0.5f, 0});
  // At 590 the bar crosses every key, since even the shortest reaches down to 1010.
  bridge.SetPosition({0, kKeysTop + 120});
  bridge.SetSize({-2 * Theme::Space::L, 40});
  auto& bar = bridge.AddComponent<Engine::Panel>(Theme::InkSoft, Theme::Radius::Pill);
  // The bar lies over the keys, so it must let touches through or the strip beneath it could not
  // be played.
  bar.SetBlocksPointer(false);
}

void KalimbaScene::Register() { Engine::SceneRegistry::Register(kName, &KalimbaScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Kalimba
