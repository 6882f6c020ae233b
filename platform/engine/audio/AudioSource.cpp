#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/Node.h"

namespace Engine {

const std::shared_ptr<AudioPlayer>& AudioSource::Player() {
  if (!player_) player_ = AudioDevice::Current().CreatePlayer();
  return player_;
}

void AudioSource::OnCreate() {
  auto& player = *Player();
  if (clip) player.SetClip(clip);
  player.SetVolume(volume);
  player.SetLoop(loop);
  if (playOnAwake) player.Play();
  // A source created under a hidden node keeps quiet until the node is shown.
  if (!GetNode().ActiveInHierarchy()) player.SetEnabled(false);
}

void AudioSource::OnShow() { Player()->SetEnabled(true); }

void AudioSource::OnHide() { Player()->SetEnabled(false); }

void AudioSource::OnDestroy() {
  Player()->Stop();
  // A fade still holding the player weakly sees it gone and ends.
  player_.reset();
}

}  // namespace Engine
