#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"

namespace Engine {

class AudioPlayer;

// The seam to the sound card: it loads clips and mixes voices, each voice one clip playing on
// its own, once or looping, at its own volume. Code above the engine never sees voices; it
// plays sounds through AudioPlayer objects made here.
//
// Two implementations: SdlAudioDevice plays through SDL audio; SilentAudioDevice, for headless
// runs and machines without a sound card, plays nothing but keeps time and records what it was
// asked to play. Clip lengths are known on both.
//
// Loading never fails loudly: a missing or unreadable sound gives an empty clip and one warning
// in the log. Main thread only.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
 public:
  using VoiceId = uint64_t;  // 0 is no voice

  virtual ~AudioDevice() = default;

  // The process-wide device; a SilentAudioDevice until Use() installs another.
  static AudioDevice& Current();
  static std::shared_ptr<AudioDevice> CurrentShared();
  // Installs `device` for every later Current() and returns the one it replaces; nullptr goes
  // back to a silent device.
  static std::shared_ptr<AudioDevice> Use(std::shared_ptr<AudioDevice> device);

  ClipPtr LoadFile(const std::filesystem::path& path);
  ClipPtr LoadMemory(std::span<const std::byte> bytes, std::string name);
  // A sound among the application's resources ("sounds/click.wav").
  ClipPtr LoadResource(std::string_view relative);

  // Shared, so a fade or a stream may hold the player weakly and stop when it is gone.
  std::shared_ptr<AudioPlayer> CreatePlayer();

  virtual bool IsSilent() const = 0;

  // Voices, for AudioPlayer. Start returns 0 when the clip cannot be played (empty, or no
  // voice free); the other calls ignore ids that have finished.
  virtual VoiceId StartVoice(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void PauseVoice(VoiceId voice) = 0;
  virtual void ResumeVoice(VoiceId voice) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  // Playing or paused, and not yet at its end.
  virtual bool IsVoiceActive(VoiceId voice) const = 0;

 protected:
  // Turns bytes whose headers were read as `format` into a clip this device plays; on failure
  // logs one line and returns an empty clip.
  virtual ClipPtr Decode(std::span<const std::byte> bytes, std::string name,
                         const ClipFormat& format) = 0;
};

}  // namespace Engine
