/*
 * Lays out the puzzle screen and hands PuzzleView the parts it drives. Build stacks the hint, the
 * celebration word and the board card from the top down, each top worked out from the one above
 * it. The boards all lie in the same card, where PuzzleView shows one at a time. A board gets its
 * nine sprites and a function that makes a piece, not the pieces themselves.
 */
#include "app/screens/activities/puzzle/PuzzleScene.h"

#include <string>

#include "app/screens/activities/common/ActivityLayout.h"
#include "app/screens/activities/puzzle/PuzzleView.h"
#include "libs/localizations/ui/Localizable.h"
#include "libs/sounds/SoundClips.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities::Puzzle {
namespace {

namespace Theme = Engine::Theme;

constexpr float kPiece = 280;
constexpr float kGap = Theme::Space::S;
constexpr float kPadding = Theme::Space::XL;
constexpr float kHintTop = ActivityLayout::kContentTop;
// Three pieces, the two gaps between them and the padding on both sides. AddBoard insets each
// board by the same padding, which leaves exactly the grid that MakePiece fills.
constexpr float kBoard = 3 * kPiece + 2 * kGap + 2 * kPadding;
float GreatTop() {
  return kHintTop + 2 * 40 * 1.4f + Theme::Space::S + ActivityLayout::Growth(Theme::Body, 2);
}
float BoardTop() {
  return GreatTop() + 60 * 1.2f + Theme::Space::XL + ActivityLayout::Growth(Theme::Title);
}
constexpr const char* kPictures[] = {"sea", "hills", "lighthouse", "garden"};

PuzzleBoardPiece& MakePiece(Engine::Node& board, int index) {
  Engine::Node& node = board.AddChild("piece_" + std::to_string(index));
  // With the pivot in the middle a piece turns in place, and its position names its centre, hence
  // the added half piece. Index 5 is column 2, row 1: x = 2 * (280 + kGap) + 140, y = (280 + kGap)
  // + 140.
  node.SetPivot({0.5f, 0.5f});
  node.SetPosition({float(index % 3) * (kPiece + kGap) + kPiece / 2,
                    float(index / 3) * (kPiece + kGap) + kPiece / 2});
  node.SetSize({kPiece, kPiece});
  node.SetClipChildren(true);
  auto& piece = node.AddComponent<PuzzleBoardPiece>();
  piece.button = &node.AddComponent<Engine::Button>();
  Engine::Node& image = node.AddChild("image");
  piece.image = &image.AddComponent<Engine::Image>();
  piece.image->SetPreserveAspect(false);
  return piece;
}

PuzzleBoard& AddBoard(Engine::Node& card, int index, const std::string& picture) {
  Engine::Node& node = card.AddChild("board_" + std::to_string(index));
  node.Stretch(kPadding);
  auto& board = node.AddComponent<PuzzleBoard>();
  // Row by row, the order in which MakePiece numbers its places, so sprite 5 is also column 2, row
  // 1.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      board.sprites.push_back({"pictures/puzzle_" + picture + ".svg", column, row});
  }
  board.pieceTemplate = &MakePiece;
  return board;
}

}  // namespace

void PuzzleScene::Build(Engine::Node& root) {
  Engine::Node& view = ActivityLayout::Screen(root, "PuzzleView", "Puzzle");
  auto& puzzle = view.AddComponent<PuzzleView>();
  ActivityLayout::Text(view, "hint", kHintTop, Theme::Body, Theme::InkSoft, 2)
      .AddComponent<Morvane::Localizations::Localizable>("puzzle_hint");
  puzzle.greatText = &ActivityLayout::Praise(view, GreatTop(), "game_awesome");
  Engine::Node& card = ActivityLayout::Card(view, "boardCard", BoardTop(), {kBoard, kBoard});
  int index = 0;
  for (const char* picture : kPictures) puzzle.boards.push_back(&AddBoard(card, index++, picture));
  puzzle.speaker = &view.AddComponent<Engine::AudioSource>();
  puzzle.winClip = Morvane::Sounds::SoundClips::Get("board_won");
}

void PuzzleScene::Register() { Engine::SceneRegistry::Register(kName, &PuzzleScene::Build); }

}  // namespace Application::Core::View::Screens::Activities::Puzzle
