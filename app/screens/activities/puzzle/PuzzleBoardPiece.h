#pragma once

#include <string>

#include "libs/reactivex/Observable.h"
#include "libs/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Puzzle {

// One square of a picture: which picture and which cell of its 3 x 3 grid.
struct PuzzleSprite {
  std::string picture;
  int column = 0;
  int row = 0;
};

// One piece of a puzzle board. Its picture is the whole picture, drawn three times the piece's
// size and shifted so that only its own cell shows through the piece (which clips), so each
// picture is one SVG, rasterised once for all nine pieces. It turns in quarter turns only.
class PuzzleBoardPiece : public Engine::Component {
 public:
  static constexpr int kGrid = 3;

  // Layout fields.
  Engine::Button* button = nullptr;
  Engine::Image* image = nullptr;

  // Adds `angle` degrees (a multiple of 90) to the piece's rotation.
  void Rotate(int angle);
  // Whether the rotation, brought into 0 to 360 degrees, is 0.
  bool Straightened() const;
  int RotationDegrees() const { return rotation_; }
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnClick() const;
  void SetImage(const PuzzleSprite& sprite);

 private:
  int rotation_ = 0;
};

}  // namespace Application::Core::View::Screens::Activities::Puzzle
