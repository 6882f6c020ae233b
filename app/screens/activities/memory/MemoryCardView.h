#pragma once

#include <string>

#include "libs/reactivex/Observable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Memory {

// One card of the memory board. Two cards match when their pictures have the same source.
class MemoryCardView : public Engine::Component {
 public:
  static constexpr float kTurnSeconds = 0.5f;

  // Layout fields.
  Engine::Button* button = nullptr;
  Engine::Image* iconImage = nullptr;
  Engine::Node* cover = nullptr;
  Engine::ClipPtr tapSound;
  // The screen's player the tap sounds on.
  Engine::AudioSource* speaker = nullptr;

  // Face up: the cover fades out.
  void Discover();
  // Face down: the cover fades in.
  void Cover();
  bool IsDiscover() const { return isDiscover_; }
  const std::string& GetImage() const;
  void PlayTap() const;
  // Presses while the card is face down; each plays the tap sound and yields the card.
  Morvane::Reactivex::Observable<MemoryCardView*> OnClick();

 protected:
  void OnShow() override;

 private:
  bool isDiscover_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Memory
