/*
 * Builds the node tree of the colour sequence game and fills the layout fields of MimicView, which
 * checks them when it is shown. Heights are chained: level, success word, board and start button
 * each begin where the one above ends, so enlarged text pushes everything below it down. The four
 * colour buttons are placed by hand in a two by two board, and each carries its own click source,
 * player and tone.
 */
#include "app/screens/activities/mimic/MimicScene.h"

#include <string>

#include "app/screens/activities/common/ActivityLayout.h"
#include "app/screens/activities/mimic/MimicView.h"
#include "libs/localizations/ui/Localizable.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Mimic {
namespace {

namespace Theme = Engine::Theme;

constexpr float kButton = 384;
constexpr float kGap = Theme::Space::S;
constexpr float kPadding = Theme::Space::XL;
constexpr float kHintTop = ActivityLayout::kContentTop;
// Two buttons, the gap between them and the padding on both sides; the buttons alone take 768. The
// board is square, so this serves as width and height.
constexpr float kBoard = 2 * kButton + kGap + 2 * kPadding;
// This and the next two tops are functions because they add Growth, asked anew on each build; a
// change here moves every element further down.
float LevelTop() {
  return kHintTop + 2 * 40 * 1.4f + Theme::Space::S + ActivityLayout::Growth(Theme::Body, 2);
}
float GreatTop() {
  return LevelTop() + 46 * 1.25f + Theme::Space::S + ActivityLayout::Growth(Theme::Heading);
}
float BoardTop() {
  return GreatTop() + 60 * 1.2f + Theme::Space::L + ActivityLayout::Growth(Theme::Title);
}
float StartTop() { return BoardTop() + kBoard + Theme::Space::XXL; }
// Four soft colours from the app's palette and its gentle companions: blue, sea green, a warm
// sand and a lavender.
constexpr Engine::Color kColors[4] = {Engine::Hex(0x4561FF), Engine::Hex(0x1FA89A),
                                      Engine::Hex(0xF2B872), Engine::Hex(0xB49CE6)};

MimicColor& AddColor(Engine::Node& board, int index) {
  Engine::Node& node = board.AddChild("color_" + std::to_string(index));
  // With the pivot in the middle, the scale beat in MimicColor::Highlight grows the button evenly
  // around its centre.
  node.SetPivot({0.5f, 0.5f});
  // The remainder picks the column and the quotient the row, and half a button leads to the
  // centre. Index 0 sits at kPadding + 192 both ways; index 3 is one button and one gap further
  // right and down.
  node.SetPosition({kPadding + float(index % 2) * (kButton + kGap) + kButton / 2,
                    kPadding + float(index / 2) * (kButton + kGap) + kButton / 2});
  node.SetSize({kButton, kButton});
  node.AddComponent<Engine::Panel>(kColors[index], Theme::Radius::Card);
  auto& color = node.AddComponent<MimicColor>();
  color.button = &node.AddComponent<Engine::Button>();
  color.colorId = index;
  color.audioSource = &node.AddComponent<Engine::AudioSource>();
  color.tone = Morvane::Sounds::SoundClips::Get("mimic_" + std::to_string(index));
  return color;
}

}  // namespace

void MimicScene::Build(Engine::Node& root) {
  Engine::Node& view = ActivityLayout::Screen(root, "MimicView", "Mimic");
  auto& mimic = view.AddComponent<MimicView>();
  ActivityLayout::Text(view, "hint", kHintTop, Theme::Body, Theme::InkSoft, 2)
      .AddComponent<Morvane::Localizations::Localizable>("mimic_hint");
  mimic.levelText = ActivityLayout::Text(view, "levelText", LevelTop(), Theme::Heading)
                        .GetComponent<Engine::Label>();
  mimic.greatText = &ActivityLayout::Praise(view, GreatTop(), "game_great");
  Engine::Node& card = ActivityLayout::Card(view, "container", BoardTop(), {kBoard, kBoard});
  mimic.container = &card;
  // The order matters: MimicView uses a colour number as an index into this vector and throws on
  // show if a colorId differs from its place.
  for (int i = 0; i < 4; ++i) mimic.colorButtons.push_back(&AddColor(card, i));
  mimic.startButton = &ActivityLayout::PrimaryButton(view, "startButton", StartTop(), "");
  // The button must come with a child named "label", as the result of Find is used at once.
  // MimicView::Relabel writes its start or stop text.
  Engine::Node& caption = *mimic.startButton->GetNode().Find("label");
  caption.SetName("startStopButtonText");
  mimic.startStopButtonText = caption.GetComponent<Engine::Label>();
  mimic.speaker = &view.AddComponent<Engine::AudioSource>();
  mimic.matchClip = Morvane::Sounds::SoundClips::Get("pair_found");
}

void MimicScene::Register() { Engine::SceneRegistry::Register(kName, &MimicScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Mimic
