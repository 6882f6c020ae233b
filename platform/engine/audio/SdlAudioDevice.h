#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"

namespace Engine {

// Plays through SDL_mixer. Every voice is a mixer channel playing a decoded chunk (WAV or Ogg
// Vorbis), so effects, music and screen sources all mix freely; music is a looping voice like
// any other, which lets two looping players (home music and an activity's own sound) overlap.
//
// A voice id carries its channel and that channel's generation, so a player holding the id of a
// voice that finished cannot stop or change whatever plays on the channel later.
class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the default output; null (with one log line) when there is no usable sound card.
  static std::shared_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;

  bool IsSilent() const override { return false; }

  VoiceId StartVoice(const AudioClip& clip, float volume, bool loop) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceActive(VoiceId voice) const override;

  // Closes the mixer, which must outlive every chunk; shared by the device and its clips.
  class Session;

 protected:
  ClipPtr Decode(std::span<const std::byte> bytes, std::string name,
                 const ClipFormat& format) override;

 private:
  explicit SdlAudioDevice(std::shared_ptr<Session> session);
  int FreeChannel();
  // The channel of `voice` while that voice still owns it, else -1.
  int ChannelOf(VoiceId voice) const;

  std::shared_ptr<Session> session_;
  std::vector<uint32_t> generations_;
};

// Opens the device the process should use: silent in headless runs, else SDL_mixer, falling
// back to silence when no sound card can be opened.
std::shared_ptr<AudioDevice> OpenAudioDevice(bool headless, std::function<double()> now = {});

}  // namespace Engine
