#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities {

// Sounds of an activity screen, played on the screen's own audio sources so that every one of
// them, even a note still ringing, stops when the screen is left. Effects follow the user's
// sound switch and ambient loops the music switch, as the shared players would.
class ScreenAudio {
 public:
  // A one-shot over whatever the source plays, when sound is on.
  static void PlayEffect(Engine::AudioSource& source, const Engine::ClipPtr& clip, float volume);
  // The source's clip from its start, when music is on.
  static void PlayAmbient(Engine::AudioSource& source, const Engine::ClipPtr& clip, float volume,
                          bool loop);
};

}  // namespace Application::Core::View::Screens::Activities
