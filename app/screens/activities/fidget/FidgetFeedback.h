#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Fidget {

// What every toy answers with: a short impact vibration and its click, on the screen's own
// audio source.
class FidgetFeedback {
 public:
  static void Play(Engine::AudioSource* source, const Engine::ClipPtr& click, float volume);
};

}  // namespace Application::Core::View::Screens::Activities::Fidget
