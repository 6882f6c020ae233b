#pragma once

#include <cstdint>

#include "libs/reactivex/Disposables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Breath {

// One minute of paced breathing: after the start press the circle grows for five seconds
// ("breath"), stays large for five ("hold"), shrinks for five ("release") and stays small for
// five ("wait"), three times over, while a countdown shows the seconds left (59 down to 1).
// Then it rests again, ready for a new minute. No sound, no vibration; nothing is stored.
class BreathView : public Engine::Component {
 public:
  static constexpr int kExerciseSeconds = 60;
  static constexpr double kPhaseSeconds = 5;
  static constexpr int kCycles = 3;
  static constexpr float kSmallScale = 0.6f;
  static constexpr float kLargeScale = 1.0f;

  // Layout fields.
  Engine::Button* startButton = nullptr;
  Engine::Node* circleTransform = nullptr;
  Engine::Label* instructionsText = nullptr;
  Engine::Label* timeRemainingText = nullptr;

  int32_t TimeElapsed() const { return timeElapsed_; }
  bool IsRunning() const { return running_; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void Setup();
  void StartActivity();
  void RunCycle(int cycle);
  void Phase(double after, const char* key);
  void ShowRemaining();

  int32_t timeElapsed_ = 0;
  bool running_ = false;
  Morvane::Reactivex::Disposables exercise_;
};

}  // namespace Application::Core::View::Screens::Activities::Breath
