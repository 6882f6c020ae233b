#pragma once

#include <vector>

#include "app/screens/activities/mimic/MimicColor.h"
#include "libs/reactivex/Disposable.h"
#include "libs/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Mimic {

// Follow the lights: four soft colours light up one a second in a random order; the user taps
// them back. A right sequence makes the next one a step longer; a wrong tap shakes the board
// gently and shows a new sequence of the same length. No score is kept and nothing is lost: the
// level is shown, and stopping keeps it for the next start within the visit.
class MimicView : public Engine::Component {
 public:
  static constexpr int kFirstLength = 4;
  static constexpr double kLevelDelay = 0.5;
  static constexpr double kGuideStep = 1.0;

  // Layout fields.
  Engine::Node* container = nullptr;
  Engine::Label* startStopButtonText = nullptr;
  Engine::Label* levelText = nullptr;
  Engine::Button* startButton = nullptr;
  Engine::Node* greatText = nullptr;
  std::vector<MimicColor*> colorButtons;
  Engine::ClipPtr matchClip;
  Engine::AudioSource* speaker = nullptr;

  bool IsStarted() const { return started_; }
  bool AcceptsTaps() const { return tapsOn_; }
  const std::vector<int>& Sequence() const { return sequence_; }
  int SequenceLength() const { return sequenceLength_; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void StartStop();
  void StartRound();
  void Guide();
  void Tap(int color);
  void ShowLevel();
  void Relabel();

  bool started_ = false;
  bool tapsOn_ = false;
  Morvane::Reactivex::Disposables disposables_;
  Morvane::Reactivex::Disposable guide_;
  std::vector<int> sequence_;
  int sequenceLength_ = kFirstLength;
  int userSequence_ = 0;
};

}  // namespace Application::Core::View::Screens::Activities::Mimic
