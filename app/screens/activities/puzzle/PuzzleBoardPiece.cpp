/*
 * Holds one tile's rotation in whole degrees and shows its cell of a larger picture.
 */
#include "app/screens/activities/puzzle/PuzzleBoardPiece.h"

#include <stdexcept>

namespace Application::Core::View::Screens::Activities::Puzzle {

// Adding 360 before the second remainder keeps negative turns in range: 270 + 90 gives 0, and 0 -
// 90 gives 270.
void PuzzleBoardPiece::Rotate(int angle) {
  // Kept within one turn so that a long visit never grows the number.
  rotation_ = ((rotation_ + angle) % 360 + 360) % 360;
  GetNode().SetRotation(static_cast<float>(rotation_));
}

bool PuzzleBoardPiece::Straightened() const { return ((rotation_ % 360) + 360) % 360 == 0; }

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> PuzzleBoardPiece::OnClick() const {
  if (!button) throw std::logic_error("PuzzleBoardPiece has no button");
  return button->OnClick();
}

void PuzzleBoardPiece::SetImage(const PuzzleSprite& sprite) {
  if (!image) throw std::logic_error("PuzzleBoardPiece has no image");
  image->SetSource(sprite.picture);
  Engine::Node& node = image->GetNode();
  Engine::Vec2 piece = GetNode().SizeDelta();
  // The whole picture is sized to kGrid pieces each way and shifted back to its cell. For pieces
  // of 100, column 1 and row 2 give an offset of -100, -200. The piece must have its size before
  // this call.
  node.SetRect({-float(sprite.column) * piece.x, -float(sprite.row) * piece.y, kGrid * piece.x,
                kGrid * piece.y});
}

}  // namespace Application::Core::View::Screens::Activities::Puzzle
