#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/AudioDevice.h"

namespace Engine {

// The device of headless runs and of machines without a sound card. It makes no sound but keeps
// the time every voice would take, so a clip played once stops being "playing" after its length,
// and it records every voice started so that tests can check what would have been heard.
class SilentAudioDevice : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };
  struct Voice {
    std::string clip;
    double length = 0;
    float volume = 0;
    bool loop = false;
    double startedAt = 0;
    double pausedFor = 0;
    std::optional<double> pausedAt;
  };

  // `now` gives monotonic seconds; by default the frame time, which is virtual in headless runs
  // and tests, so a clip "ends" when the frames that would have played it have run.
  explicit SilentAudioDevice(std::function<double()> now = {});

  bool IsSilent() const override { return true; }

  VoiceId StartVoice(const AudioClip& clip, float volume, bool loop) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceActive(VoiceId voice) const override;

  // Every voice started, oldest first.
  const std::vector<Played>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }
  // The voices sounding now (not paused, not finished), in the order they started.
  std::vector<Voice> Sounding() const;

 protected:
  ClipPtr Decode(std::span<const std::byte> bytes, std::string name,
                 const ClipFormat& format) override;

 private:
  bool IsActive(const Voice& voice) const;

  std::function<double()> now_;
  VoiceId nextId_ = 1;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<Played> history_;
};

}  // namespace Engine
