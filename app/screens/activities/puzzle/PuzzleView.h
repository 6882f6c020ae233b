#pragma once

#include <vector>

#include "app/screens/activities/puzzle/PuzzleBoard.h"
#include "libs/utils/CycleList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Puzzle {

// One picture at a time, in an order shuffled once per visit; a finished picture is celebrated
// (a sound and a word rising) and two seconds later the next one is dealt. After the last the
// first comes again. Nothing is stored.
class PuzzleView : public Engine::Component {
 public:
  static constexpr double kNextBoardSeconds = 2.0;

  // Layout fields.
  std::vector<PuzzleBoard*> boards;
  Engine::ClipPtr winClip;
  Engine::Node* greatText = nullptr;
  Engine::AudioSource* speaker = nullptr;

  // The board on screen, or null.
  PuzzleBoard* Current() const;

 protected:
  void OnShow() override;

 private:
  void ShowNextBoard();
  void Completed();

  Morvane::Utils::CycleList<PuzzleBoard*> cycleBoards_;
};

}  // namespace Application::Core::View::Screens::Activities::Puzzle
