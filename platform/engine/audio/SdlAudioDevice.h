#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"

namespace Engine {

// Plays through SDL's audio device with a small mixer of our own. Every voice plays one clip,
// so effects, music and screen sources all mix freely; music is a looping voice like any other,
// which lets two looping players (home music and an activity's own sound) overlap.
//
// WAV clips are decoded when loaded (they are short effects); Ogg Vorbis clips keep their
// compressed bytes and each voice decodes while it plays, so a long piece of music or a story
// page costs neither a long decode on the main thread nor minutes of samples in memory. Both are
// converted to the output's 16-bit stereo at 44.1 kHz. Only these two formats are read, so the
// app needs no general-purpose decoder library.
//
// A voice id carries its slot and that slot's generation, so a player holding the id of a voice
// that finished cannot stop or change whatever plays in the slot later.
class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the default output; null (with one log line) when there is no usable sound card.
  // Safe to call from a thread other than the main one; the device is then used on the main one.
  static std::shared_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;

  bool IsSilent() const override { return false; }

  VoiceId StartVoice(const AudioClip& clip, float volume, bool loop) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceActive(VoiceId voice) const override;

  // The open output and the voices its callback mixes; closes the output before the voices go.
  class Session;

 protected:
  ClipPtr Decode(std::span<const std::byte> bytes, std::string name,
                 const ClipFormat& format) override;

 private:
  explicit SdlAudioDevice(std::shared_ptr<Session> session);
  // The slot of `voice` while that voice still owns it, else -1.
  int SlotOf(VoiceId voice) const;

  std::shared_ptr<Session> session_;
  std::vector<uint32_t> generations_;
};

// Opens the device the process should use: silent in headless runs, else SDL audio, falling
// back to silence when no sound card can be opened.
std::shared_ptr<AudioDevice> OpenAudioDevice(bool headless, std::function<double()> now = {});

}  // namespace Engine
