#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities {

// The ambient loops of an activity screen, played on the screen's own audio sources so that they
// stop when the screen is left. They follow the user's music switch, as the shared music player
// would; short effects go through ActivitySound and follow the sound switch.
class ScreenAudio {
 public:
  // The clip from its start, when music is on.
  static void PlayAmbient(Engine::AudioSource& source, const Engine::ClipPtr& clip, float volume,
                          bool loop);
};

}  // namespace Application::Core::View::Screens::Activities
