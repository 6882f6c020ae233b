#pragma once

#include <vector>

#include "app/screens/activities/memory/MemoryCardView.h"
#include "libs/reactivex/Disposables.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Memory {

// The pairs game: turn two cards; a pair stays face up, two different pictures turn back after
// half a second (presses are ignored for that second). When every pair is found the board says
// so, covers itself and deals again. No score, no timer, nothing to lose; nothing is stored.
class MemoryView : public Engine::Component {
 public:
  static constexpr double kListenDelay = 0.5;
  static constexpr double kMismatchSeconds = 0.5;
  static constexpr double kWinSeconds = 1.0;

  // Layout fields.
  std::vector<MemoryCardView*> cards;
  Engine::Node* greatFeedback = nullptr;
  Engine::Node* awesomeFeedback = nullptr;
  Engine::ClipPtr winClip;
  Engine::ClipPtr matchClip;
  Engine::AudioSource* speaker = nullptr;

  bool IsListening() const { return listening_; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void Shuffle();
  void Listen();
  void StopListening();
  void OnCard(MemoryCardView* card);
  void Won();
  void ShowFeedback(Engine::Node& feedback, const Engine::ClipPtr& clip);

  Morvane::Reactivex::Disposables disposables_;
  Morvane::Reactivex::Disposables timers_;
  MemoryCardView* firstCard_ = nullptr;
  bool listening_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Memory
