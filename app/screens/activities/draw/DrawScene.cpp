/*
 * Builds the drawing screen as a node tree and hands its parts to the two components that run it.
 * DrawView gets the prompt label; PaintboxBoard gets the buttons, the two mark templates, the
 * input surface and the node that holds the marks. Positions are worked out on a 1080 by 1920
 * screen: the tools are placed from the bottom, the colours above them, and the canvas takes what
 * is left under the prompt.
 */
#include "app/screens/activities/draw/DrawScene.h"

#include <string>

#include "app/screens/activities/common/ActivityLayout.h"
#include "app/screens/activities/draw/DrawView.h"
#include "app/screens/activities/draw/PaintboxBoard.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Draw {
namespace {

namespace Theme = Engine::Theme;

constexpr float kButton = Theme::MinTouchTarget;
constexpr float kPromptTop = ActivityLayout::kContentTop;
constexpr float kCanvasTop = kPromptTop + 60 * 1.2f + Theme::Space::L;
constexpr float kToolsTop = 1920 - Theme::Space::XXXL - kButton;
constexpr float kColorsTop = kToolsTop - Theme::Space::M - kButton;
// The canvas height is a remainder: a taller prompt, a larger button or a wider gap in either row
// makes the canvas shorter and never pushes the rows off the screen.
constexpr float kCanvasHeight = kColorsTop - Theme::Space::XL - kCanvasTop;
constexpr float kCanvasWidth = 1080 - 2 * Theme::Space::ScreenMargin;
constexpr Engine::Color kColors[] = {Engine::Hex(0x4561FF), Engine::Hex(0x1FA89A),
                                     Engine::Hex(0xF2B872), Engine::Hex(0xB49CE6),
                                     Engine::Hex(0xF08CA8), Engine::Hex(0x1B1F3B)};
// Counted from the table, so a colour added there gets its button and the row is centred again
// without other changes.
constexpr int kColorCount = sizeof(kColors) / sizeof(kColors[0]);

// Centres `count` buttons across the screen; returns the x of the one at `index`.
float RowX(int index, int count, float gap) {
  // With a button of 100 and a gap of 20, four buttons take 4 * 100 + 3 * 20 = 460, so the row
  // starts at (1080 - 460) / 2 = 310 and index 3 stands at 310 + 3 * 120 = 670.
  float width = float(count) * kButton + float(count - 1) * gap;
  return (1080 - width) / 2 + float(index) * (kButton + gap);
}

// A round button of kButton placed by its top-left corner, turning and scaling about its centre.
void Place(Engine::Node& node, float x, float y) {
  // PaintboxBoard::Use enlarges the chosen button, and the centred pivot lets it grow evenly on
  // all sides. The position is that of the pivot, hence the half button added to x and y.
  node.SetPivot({0.5f, 0.5f});
  node.SetPosition({x + kButton / 2, y + kButton / 2});
  node.SetSize({kButton, kButton});
}

Engine::Button& AddTool(Engine::Node& board, const char* name, const char* icon, int index) {
  Engine::Node& node = board.AddChild(name);
  Place(node, RowX(index, 4, Theme::Space::XXL), kToolsTop);
  node.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill)
      .SetShadow(Theme::CardShadow);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& image = node.AddChild("icon");
  image.SetAnchor({0.5f, 0.5f});
  image.SetPivot({0.5f, 0.5f});
  image.SetSize({64, 64});
  image.AddComponent<Engine::Image>(icon, Theme::Ink);
  return button;
}

Engine::Button& AddColor(Engine::Node& board, int index) {
  Engine::Node& node = board.AddChild("color_" + std::to_string(index));
  Place(node, RowX(index, kColorCount, Theme::Space::L), kColorsTop);
  // The button's colour is the tint of its own picture.
  node.AddComponent<Engine::Image>("pictures/dot.svg", kColors[index]);
  return node.AddComponent<Engine::Button>();
}

}  // namespace

void DrawScene::Build(Engine::Node& root) {
  Engine::Node& view = ActivityLayout::Screen(root, "DrawView", "Draw");
  auto& draw = view.AddComponent<DrawView>();
  draw.drawingText = ActivityLayout::Text(view, "drawingText", kPromptTop, Theme::Title)
                         .GetComponent<Engine::Label>();

  Engine::Node& boardNode = view.AddChild("PaintboxBoard");
  boardNode.Stretch();
  // The fields are filled in after the component is added, so PaintboxBoard::OnCreate, which
  // throws when one is missing, has to run after this build.
  auto& board = boardNode.AddComponent<PaintboxBoard>();
  Engine::Node& card = boardNode.AddChild("canvas");
  card.SetRect({Theme::Space::ScreenMargin, kCanvasTop, kCanvasWidth, kCanvasHeight});
  // The card has the eraser's own colour, which is why opaque eraser marks look like bare canvas.
  card.AddComponent<Engine::Panel>(PaintboxBoard::kEraserColor, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  // Marks are centred on the pointer, so one near the edge reaches past the card and has to be cut
  // off.
  card.SetClipChildren(true);
  board.surface = &card.AddComponent<PaintboxSurface>();
  // Marks get a node of their own because PaintboxBoard::Clear destroys everything under it.
  Engine::Node& drawable = card.AddChild("drawable");
  drawable.Stretch();
  board.drawable = &drawable;
  board.pencilTrace = {28, "pictures/dot.svg"};
  board.eraserTrace = {72, "pictures/dot.svg"};

  for (int i = 0; i < kColorCount; ++i) board.colorButtons.push_back(&AddColor(boardNode, i));
  board.pencilTool = &AddTool(boardNode, "pencilTool", "pictures/pencil.svg", 0);
  board.eraserTool = &AddTool(boardNode, "eraserTool", "pictures/eraser.svg", 1);
  board.trashTool = &AddTool(boardNode, "trashTool", "pictures/trash.svg", 2);
  board.nextTool = &AddTool(boardNode, "nextTool", "pictures/next.svg", 3);
}

void DrawScene::Register() { Engine::SceneRegistry::Register(kName, &DrawScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Draw
