/*
 * Creates one piece per sprite, turns the pieces out of true on each show and watches for the
 * press that sets the last one straight. The subscriptions in disposables_ double as the board's
 * state: an empty group means that presses no longer count.
 */
#include "app/screens/activities/puzzle/PuzzleBoard.h"

#include <algorithm>
#include <stdexcept>

#include "libs/utils/RandomUtils.h"

namespace Application::Core::View::Screens::Activities::Puzzle {

void PuzzleBoard::OnCreate() {
  if (!pieceTemplate) throw std::logic_error("PuzzleBoard has no piece template");
  // Copied first, because destroying a child may change the list being walked.
  std::vector<Engine::Node*> old;
  for (const auto& child : GetNode().Children()) old.push_back(child.get());
  for (Engine::Node* child : old) child->Destroy();
  for (size_t i = 0; i < sprites.size(); ++i) {
    PuzzleBoardPiece& piece = pieceTemplate(GetNode(), static_cast<int>(i));
    piece.SetImage(sprites[i]);
    pieces_.push_back(&piece);
  }
}

void PuzzleBoard::OnShow() {
  disposables_.Dispose();
  disposables_.Clear();
  for (PuzzleBoardPiece* piece : pieces_) {
    // Added to the angle the piece already has. From straight, a piece dealt at 90 needs three
    // presses and one at 180 needs two.
    piece->Rotate(90 * Morvane::Utils::RandomUtils::RandomInt(0, 2));
    disposables_.Add(piece->OnClick().Subscribe([this, piece](Unit) { Press(*piece); }));
  }
}

void PuzzleBoard::OnHide() {
  disposables_.Dispose();
  disposables_.Clear();
}

void PuzzleBoard::Press(PuzzleBoardPiece& piece) {
  // A second tap in the frame of completion finds the board already finished.
  if (disposables_.Count() == 0) return;
  piece.Rotate(90);
  if (!IsComplete()) return;
  // Closed before the signal goes out, so subscribers meet a board that already ignores presses.
  disposables_.Dispose();
  disposables_.Clear();
  onCompleteBoard_.OnNext(Unit{});
}

bool PuzzleBoard::IsComplete() const {
  return std::all_of(pieces_.begin(), pieces_.end(),
                     [](const PuzzleBoardPiece* p) { return p->Straightened(); });
}

Morvane::Reactivex::Observable<PuzzleBoard::Unit> PuzzleBoard::OnCompleteBoard() {
  // Each call replaces the subject, and Press signals only the newest one.
  onCompleteBoard_ = Morvane::Reactivex::Subject<Unit>();
  return onCompleteBoard_.AsObservable();
}

void PuzzleBoard::Activate() { GetNode().SetActive(true); }

void PuzzleBoard::Deactivate() { GetNode().SetActive(false); }

}  // namespace Application::Core::View::Screens::Activities::Puzzle
