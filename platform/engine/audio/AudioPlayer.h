#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"

namespace Engine {

// One audio player: a current clip that Play() starts (once or looping) at the player's
// volume, plus any number of overlapping one-shot effects. This is what the sound services and
// screen audio sources hold; several players may sound at once.
//
// A disabled player is silent: disabling pauses the current clip and ends one-shots, enabling
// resumes the clip where it paused; Play and PlayOneShot do nothing while it is disabled.
class AudioPlayer {
 public:
  explicit AudioPlayer(std::shared_ptr<AudioDevice> device);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Setting another clip stops the current one (one-shots go on).
  void SetClip(ClipPtr clip);
  const ClipPtr& Clip() const { return clip_; }
  // 0 to 1 (clamped); applies at once to the clip and the one-shots playing.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Takes effect at the next Play().
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }

  // Starts the clip from its beginning.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Whether the clip is sounding (one-shots do not count).
  bool IsPlaying() const;
  // Plays `clip` once at Volume() * volumeScale, over whatever else is playing.
  void PlayOneShot(const ClipPtr& clip, float volumeScale);
  // Whether any one-shot is still sounding.
  bool IsPlayingOneShots() const;

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

 private:
  struct OneShot {
    AudioDevice::VoiceId voice;
    float scale;
  };

  void StopClip();
  void StopOneShots();
  void ForgetFinishedOneShots();

  std::shared_ptr<AudioDevice> device_;
  ClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool enabled_ = true;
  bool paused_ = false;
  AudioDevice::VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace Engine
