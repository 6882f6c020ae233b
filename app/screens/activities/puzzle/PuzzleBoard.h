#pragma once

#include <functional>
#include <vector>

#include "app/screens/activities/puzzle/PuzzleBoardPiece.h"
#include "libs/reactivex/Disposables.h"
#include "libs/reactivex/Observable.h"
#include "libs/reactivex/Subject.h"
#include "libs/reactivex/Unit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Puzzle {

// One picture of the puzzle: a piece per sprite, dealt out of true (0, 90 or 180 degrees more,
// never 270) each time the board is shown. Every press turns a piece a quarter; the board is
// complete when, after a press, every piece stands straight. From completion until it is shown
// again its pieces ignore presses.
class PuzzleBoard : public Engine::Component {
 public:
  using Unit = Morvane::Reactivex::Unit;

  // Layout fields.
  std::vector<PuzzleSprite> sprites;
  // Builds one piece inside the board, for the sprite at `index`.
  std::function<PuzzleBoardPiece&(Engine::Node& board, int index)> pieceTemplate;

  const std::vector<PuzzleBoardPiece*>& Pieces() const { return pieces_; }
  // A new completion signal for the board.
  Morvane::Reactivex::Observable<Unit> OnCompleteBoard();
  void Activate();
  void Deactivate();
  bool IsComplete() const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Press(PuzzleBoardPiece& piece);

  std::vector<PuzzleBoardPiece*> pieces_;
  Morvane::Reactivex::Disposables disposables_;
  Morvane::Reactivex::Subject<Unit> onCompleteBoard_;
};

}  // namespace Application::Core::View::Screens::Activities::Puzzle
