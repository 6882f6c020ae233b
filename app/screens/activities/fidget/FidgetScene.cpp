/*
 * Builds the fidget screen: four toys stacked in the same place on the stage, and two arrows below
 * for moving between them. Each toy is a full-size node with its own component, which gets its
 * controls, its click sound and the one audio source they all share. The audio source is therefore
 * made first, and FidgetView receives its list of toys only after all four have been added.
 */
#include "app/screens/activities/fidget/FidgetScene.h"

#include "app/screens/activities/fidget/FidgetButton.h"
#include "app/screens/activities/fidget/FidgetGear.h"
#include "app/screens/activities/fidget/FidgetSwitch.h"
#include "app/screens/activities/fidget/FidgetView.h"
#include "app/screens/activities/fidget/FidgetWheel.h"
#include "app/screens/activities/fidget/Spinner.h"
#include "app/screens/activities/frame/ActivityFrame.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Fidget {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Sounds::SoundClips;

// Shared by everything that is centred on the stage, a little above the middle, so the parts of a
// toy stay lined up when this changes.
constexpr float kToyCentre = 0.47f;
constexpr float kArrowSize = 160;
constexpr float kArrowBottom = 120;
constexpr float kGearWidth = 300;
constexpr float kGearHeight = 760;
constexpr float kRidgePitch = 40;
// 96 ridges at a pitch of 40 make a roller 3840 long. The window shows 760 of it, which leaves
// 3080 to scroll.
constexpr int kRidges = 96;
// The switch picture's corner radius at the size it is drawn.
constexpr float kSwitchRadius = 66;

Engine::Node& AddCentred(Engine::Node& parent, const std::string& name, Engine::Vec2 size) {
  Engine::Node& node = parent.AddChild(name);
  node.SetAnchor({0.5f, kToyCentre});
  node.SetPivot({0.5f, 0.5f});
  node.SetSize(size);
  return node;
}

// `pressRadius` shapes the shade a press lays over the picture, so it follows the toy's outline.
Engine::Button& AddPictureButton(Engine::Node& parent, const std::string& name, const char* picture,
                                 Engine::Vec2 size, float pressRadius) {
  Engine::Node& node = AddCentred(parent, name, size);
  // The panel is fully transparent and is there for its rounded shape; the picture is what shows.
  node.AddComponent<Engine::Panel>(Engine::WithAlpha(Theme::Surface, 0), pressRadius);
  node.AddComponent<Engine::Image>(picture);
  return node.AddComponent<Engine::Button>();
}

Engine::Node& AddToy(Engine::Node& games, const std::string& name) {
  Engine::Node& toy = games.AddChild(name);
  // Every toy fills the stage, so the toys overlap and their centred parts land on the same point.
  toy.Stretch();
  return toy;
}

void AddButtonToy(Engine::Node& games, Engine::AudioSource& audio) {
  Engine::Node& toy = AddToy(games, "FidgetButton");
  auto& fidget = toy.AddComponent<FidgetButton>();
  fidget.button = &AddPictureButton(toy, "button", "pictures/fidget_button.svg", {560, 560},
                                    Theme::Radius::Pill);
  fidget.click = SoundClips::Get("fidget_click");
  fidget.audio = &audio;
}

void AddSwitchToy(Engine::Node& games, Engine::AudioSource& audio) {
  Engine::Node& toy = AddToy(games, "FidgetSwitch");
  auto& fidget = toy.AddComponent<FidgetSwitch>();
  // Both pictures have the same size and place, so when FidgetSwitch::Flip hides one and shows the
  // other, the switch seems to move in place.
  fidget.onButton =
      &AddPictureButton(toy, "onButton", "pictures/switch_on.svg", {400, 622}, kSwitchRadius);
  fidget.offButton =
      &AddPictureButton(toy, "offButton", "pictures/switch_off.svg", {400, 622}, kSwitchRadius);
  // Flip works on the picture that is active, so exactly one of the two may be showing.
  fidget.offButton->GetNode().SetActive(false);
  fidget.click = SoundClips::Get("switch_click");
  fidget.audio = &audio;
}

void AddRidges(Engine::Node& content) {
  for (int i = 0; i < kRidges; ++i) {
    Engine::Node& ridge = content.AddChild("ridge");
    ridge.SetAnchors({0, 0}, {1, 0});
    ridge.SetPivot({0.5f, 0});
    // Each ridge is half a pitch high and starts a quarter in: the first covers 10 to 30, the
    // second 50 to 70 and the last 3810 to 3830. The gaps are thus 20 throughout, with 10 left
    // over at both ends of the content.
    ridge.SetPosition({0, kRidgePitch * static_cast<float>(i) + kRidgePitch / 4});
    // The anchors span the content's width, so this width is a difference from it: -40 leaves 20
    // free on each side, or a ridge of 260 in a roller of 300.
    ridge.SetSize({-40, kRidgePitch / 2});
    // Alternating colours set neighbouring ridges apart.
    ridge.AddComponent<Engine::Panel>(i % 2 == 0 ? Theme::Tide : Theme::Sea, Theme::Radius::Pill);
  }
}

void AddGearToy(Engine::Node& games, Engine::AudioSource& audio) {
  Engine::Node& toy = AddToy(games, "FidgetGear");
  auto& fidget = toy.AddComponent<FidgetGear>();
  // Housing, roller and shade share one centre and are added from back to front. The housing is
  // larger by XL on every side, which leaves an even border around the roller.
  Engine::Node& housing = AddCentred(
      toy, "housing", {kGearWidth + 2 * Theme::Space::XL, kGearHeight + 2 * Theme::Space::XL});
  housing.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);

  Engine::Node& scroll = AddCentred(toy, "scroll", {kGearWidth, kGearHeight});
  scroll.AddComponent<Engine::Panel>(Theme::TideLight, Theme::Radius::Button);
  // The content is about five times as tall as the window, so without clipping the ridges would
  // run over the rest of the screen.
  scroll.SetClipChildren(true);
  auto& view = scroll.AddComponent<Engine::ScrollView>();
  Engine::Node& content = scroll.AddChild("content");
  content.SetAnchors({0, 0}, {1, 0});
  content.SetPivot({0.5f, 0});
  // Width 0 means as wide as the window, because the anchors stretch across it; the height is the
  // full length of the ridges.
  content.SetSize({0, kRidgePitch * kRidges});
  AddRidges(content);
  view.SetContent(&content);

  // A shade over the roller makes it read as a cylinder; it lets every touch through.
  Engine::Node& shade = AddCentred(toy, "shade", {kGearWidth, kGearHeight});
  auto& picture = shade.AddComponent<Engine::Image>("pictures/gear_shade.svg");
  // The shade has to fill the whole roller, 300 by 760, whatever the proportions of its picture.
  picture.SetPreserveAspect(false);
  picture.SetBlocksPointer(false);

  fidget.scroll = &view;
  fidget.click = SoundClips::Get("gear_tick");
  fidget.audio = &audio;
}

void AddWheelToy(Engine::Node& games, Engine::AudioSource& audio) {
  Engine::Node& toy = AddToy(games, "FidgetWheel");
  auto& fidget = toy.AddComponent<FidgetWheel>();
  Engine::Node& wheel = AddCentred(toy, "spinner", {760, 760});
  auto& image = wheel.AddComponent<Engine::Image>("pictures/wheel.svg");
  image.SetBlocksPointer(false);
  auto& spinner = wheel.AddComponent<Spinner>();
  spinner.image = &image;

  // The marker belongs to the toy and not to the wheel node, so it stays still while the wheel
  // turns.
  Engine::Node& marker = toy.AddChild("marker");
  marker.SetAnchor({0.5f, kToyCentre});
  marker.SetPivot({0.5f, 1});
  // The wheel's radius is 380 and the marker is held by its bottom edge, so its tip sits at -340,
  // 40 inside the rim, and its top at -436, 56 above the rim.
  marker.SetPosition({0, -380 + 40});
  marker.SetSize({96, 96});
  auto& pointer = marker.AddComponent<Engine::Image>("pictures/wheel_marker.svg");
  pointer.SetBlocksPointer(false);

  fidget.spinner = &spinner;
  fidget.click = SoundClips::Get("gear_tick");
  fidget.audio = &audio;
}

Engine::Button& AddArrow(Engine::Node& view, const std::string& name, const char* picture,
                         float side) {
  Engine::Node& arrow = view.AddChild(name);
  arrow.SetAnchor({0.5f, 1});
  arrow.SetPivot({0.5f, 1});
  // `side` is -1 for left and 1 for right. Each centre lies half an arrow plus XXL from the
  // middle, which keeps a gap of twice XXL between the two; the negative y lifts them 120 off the
  // bottom edge.
  arrow.SetPosition({side * (kArrowSize / 2 + Theme::Space::XXL), -kArrowBottom});
  arrow.SetSize({kArrowSize, kArrowSize});
  arrow.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill)
      .SetShadow(Theme::CardShadow);
  auto& button = arrow.AddComponent<Engine::Button>();
  Engine::Node& icon = arrow.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({80, 80});
  icon.AddComponent<Engine::Image>(picture, Theme::Ink);
  return button;
}

}  // namespace

void FidgetScene::Build(Engine::Node& root) {
  auto frame =
      Activities::ActivityFrame::Build(root, "FidgetView", "Fidget", Theme::Background, false);
  auto& audio = frame.view.AddComponent<Engine::AudioSource>();
  auto& fidget = frame.view.AddComponent<FidgetView>();

  // The toys get a parent of their own, because every child of this node is taken into the list
  // below.
  Engine::Node& games = frame.stage.AddChild("games");
  games.Stretch();
  AddButtonToy(games, audio);
  AddSwitchToy(games, audio);
  AddGearToy(games, audio);
  AddWheelToy(games, audio);
  // The list follows the order of the calls above: button, switch, gear, wheel. Moving a call
  // moves its toy in the list.
  for (const auto& toy : games.Children()) fidget.games.push_back(toy.get());

  fidget.previousGame = &AddArrow(frame.view, "previousGame", "pictures/chevron_left.svg", -1);
  fidget.nextGame = &AddArrow(frame.view, "nextGame", "pictures/chevron_right.svg", 1);
}

void FidgetScene::Register() { Engine::SceneRegistry::Register(kName, &FidgetScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Fidget
