#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioPlayer.h"

namespace Engine {

// A screen's own audio player, attached to a node: an activity's ambient sound, a story's
// narration. It lives and dies with the node: hiding the node pauses it, showing it again
// resumes, destroying it (leaving the screen) stops everything it plays.
//
// The fields are set by the scene's layout and applied when the component is created; after
// that, use the player (or the shortcuts below). With `playOnAwake` the clip starts on creation.
//
//   auto& source = node.AddComponent<Engine::AudioSource>();
//   source.clip = Morvane::Sounds::SoundClips::Get("singing_bowl");
//   source.loop = true;
//   ...
//   Morvane::Sounds::SoundService::PlayMusic(*source.Player(), clip, 1.0f);
class AudioSource : public Component {
 public:
  ClipPtr clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  // Made on first use on the current audio device, so a layout may already call it.
  const std::shared_ptr<AudioPlayer>& Player();

  void Play() { Player()->Play(); }
  void Stop() { Player()->Stop(); }
  bool IsPlaying() { return Player()->IsPlaying(); }
  // The length in seconds of the clip the player holds (0 without one).
  double ClipLength() { return Player()->Clip() ? Player()->Clip()->Length() : 0.0; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AudioPlayer> player_;
};

}  // namespace Engine
