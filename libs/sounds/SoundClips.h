#pragma once

#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"

namespace Morvane::Sounds {

// The app's synthesised sounds by name ("click", "ambient_home"), loaded once from the
// resources on the current audio device. An Ogg Vorbis file is preferred to a WAV of the same
// name. A sound that is not there plays as silence (and is logged once).
class SoundClips {
 public:
  static Engine::ClipPtr Get(std::string_view name);

  // The soft click buttons make when they have no sound of their own.
  static Engine::ClipPtr DefaultClick() { return Get("click"); }

  // Forgets the loaded clips (tests, or after the audio device changed).
  static void Clear();
};

}  // namespace Morvane::Sounds
