/*
 * Lays out the sheet of bubbles and wires it to BubblesView. Build sizes the card from the bubble
 * grid, lets AddBubble create each bubble with its two pictures and button, and collects the
 * bubbles in sheetView.bubbles, the list BubblesView checks to learn that all are popped. The
 * reload callback set at the end then opens the activity again.
 */
#include "app/screens/activities/bubbles/BubblesScene.h"

#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/activities/bubbles/BubblesView.h"
#include "app/screens/activities/frame/ActivityFrame.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Bubbles {
namespace {

namespace Theme = Engine::Theme;

constexpr float kBubbleSize = 180;
// Neighbours in a row stand 200 apart and are 180 wide, which leaves a gap of 20.
constexpr float kPitch = 200;
constexpr float kRowPitch = 184;
constexpr float kSheetPadding = 40;

Engine::Node& AddPicture(Engine::Node& bubble, const std::string& name, const char* picture) {
  Engine::Node& node = bubble.AddChild(name);
  node.Stretch();
  node.AddComponent<Engine::Image>(picture);
  return node;
}

BubbleView& AddBubble(Engine::Node& sheet, int index, Engine::Vec2 centre) {
  Engine::Node& node = sheet.AddChild("bubble_" + std::to_string(index));
  node.SetAnchor({0, 0});
  // The centred pivot makes `centre` the middle of the bubble and lets the random turn in Pop
  // happen in place.
  node.SetPivot({0.5f, 0.5f});
  node.SetPosition(centre);
  node.SetSize({kBubbleSize, kBubbleSize});
  auto& bubble = node.AddComponent<BubbleView>();
  bubble.normalImage = &AddPicture(node, "normalImage", "pictures/bubble.svg");
  bubble.explodedImage = &AddPicture(node, "explodedImage", "pictures/bubble_popped.svg");
  bubble.explodedImage->SetActive(false);
  // The button is a node of its own over the pictures, so that once switched off it can go
  // away instead of veiling the popped bubble.
  Engine::Node& button = node.AddChild("button");
  button.Stretch();
  bubble.button = &button.AddComponent<Engine::Button>();
  return bubble;
}

}  // namespace

void BubblesScene::Build(Engine::Node& root) {
  auto frame =
      Activities::ActivityFrame::Build(root, "BubblesView", "Bubbles", Theme::Background, false);
  auto& sheetView = frame.view.AddComponent<BubblesView>();

  // Rows shifted by half a bubble, as bubble wrap is.
  const float width = kPitch * (kColumns - 1) + kPitch / 2 + kBubbleSize + 2 * kSheetPadding;
  // With 4 columns and 6 rows the sheet is 600 + 100 + 180 + 80 = 960 wide and 920 + 180 + 80 =
  // 1180 high.
  const float height = kRowPitch * (kRows - 1) + kBubbleSize + 2 * kSheetPadding;
  Engine::Node& sheet = frame.stage.AddChild("sheet");
  sheet.SetAnchor({0.5f, 0.52f});
  sheet.SetPivot({0.5f, 0.5f});
  sheet.SetSize({width, height});
  sheet.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);

  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const float shift = row % 2 == 1 ? kPitch / 2 : 0;
      // Row 1, column 3 lies at x = 40 + 90 + 100 + 600 = 830; its right edge at 920 leaves
      // exactly the padding of 40.
      const Engine::Vec2 centre{
          kSheetPadding + kBubbleSize / 2 + shift + kPitch * static_cast<float>(column),
          kSheetPadding + kBubbleSize / 2 + kRowPitch * static_cast<float>(row)};
      sheetView.bubbles.push_back(&AddBubble(sheet, row * kColumns + column, centre));
    }
  }
  // Captures nothing, so the call does not depend on this sheet's objects.
  sheetView.reload = [] { Infra::Providers::NavigationProvider::Activity("Bubbles"); };
}

void BubblesScene::Register() { Engine::SceneRegistry::Register(kName, &BubblesScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Bubbles
