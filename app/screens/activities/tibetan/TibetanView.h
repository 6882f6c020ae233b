#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Tibetan {

// A singing bowl: a touch strikes it and its sound goes round and round until the screen is
// left. One start per visit; the sound plays on the screen's own source.
class TibetanView : public Engine::Component {
 public:
  static constexpr float kVolume = 1.0f;

  Engine::ClipPtr music;
  Engine::Button* playButton = nullptr;
  Engine::Label* instructions = nullptr;
  Engine::AudioSource* audioSource = nullptr;
  Engine::Node* symbol = nullptr;

  void Play();

 protected:
  void OnShow() override;

 private:
  bool started_ = false;
};

}  // namespace Application::Core::View::Screens::Activities::Tibetan
