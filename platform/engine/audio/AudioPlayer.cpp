/*
 * Drives one main voice and a list of one-shot voices on a shared device. A nonzero voice_ means a
 * clip was started, not that it still sounds, so the device is asked for that. Only SetEnabled
 * sets paused_, and StopClip clears it together with voice_, so a newly started clip never
 * inherits an old pause.
 */
#include "platform/engine/audio/AudioPlayer.h"

#include <algorithm>

namespace Engine {

AudioPlayer::AudioPlayer(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {}

AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetClip(ClipPtr clip) {
  StopClip();
  clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != 0) device_->SetVoiceVolume(voice_, volume_);
  // Each shot keeps its own scale so it can be recomputed: volume 0.5 with scale 0.4 gives 0.2.
  for (const OneShot& shot : oneShots_) device_->SetVoiceVolume(shot.voice, volume_ * shot.scale);
}

void AudioPlayer::Play() {
  if (!enabled_ || !clip_) return;
  StopClip();
  voice_ = device_->StartVoice(*clip_, volume_, loop_);
}

void AudioPlayer::Stop() {
  StopClip();
  StopOneShots();
}

bool AudioPlayer::IsPlaying() const {
  return voice_ != 0 && !paused_ && device_->IsVoiceActive(voice_);
}

void AudioPlayer::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (!enabled_ || !clip) return;
  // Finished shots are dropped only when another one starts, which keeps the list from growing
  // with every effect played.
  ForgetFinishedOneShots();
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  const auto voice = device_->StartVoice(*clip, volume_ * scale, false);
  if (voice != 0) oneShots_.push_back({voice, scale});
}

bool AudioPlayer::IsPlayingOneShots() const {
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [this](const OneShot& shot) { return device_->IsVoiceActive(shot.voice); });
}

void AudioPlayer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    StopOneShots();
    // A clip that already ended is not marked paused, so enabling the player later has nothing to
    // resume.
    if (voice_ != 0 && device_->IsVoiceActive(voice_)) {
      device_->PauseVoice(voice_);
      paused_ = true;
    }
  } else if (paused_) {
    device_->ResumeVoice(voice_);
    paused_ = false;
  }
}

void AudioPlayer::StopClip() {
  if (voice_ != 0) device_->StopVoice(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioPlayer::StopOneShots() {
  for (const OneShot& shot : oneShots_) device_->StopVoice(shot.voice);
  oneShots_.clear();
}

void AudioPlayer::ForgetFinishedOneShots() {
  // Stopping a finished voice lets the device drop what it kept for it.
  std::erase_if(oneShots_, [this](const OneShot& shot) {
    if (device_->IsVoiceActive(shot.voice)) return false;
    device_->StopVoice(shot.voice);
    return true;
  });
}

}  // namespace Engine
