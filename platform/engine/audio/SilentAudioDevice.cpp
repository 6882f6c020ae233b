/*
 * Simulates playback with a clock instead of samples. StartVoice notes the start time and the
 * clip's length, pausing and resuming collect the time to leave out, and IsActive works out from
 * these whether a voice would still be heard. Nothing runs in the background: the state is worked
 * out when asked for. The history is kept apart from the voices, so stopping a voice does not
 * remove its entry.
 */
#include "platform/engine/audio/SilentAudioDevice.h"

#include <algorithm>

#include "core/reactivex/MainThread.h"

namespace Engine {

// An empty function would throw when called, so the frame clock takes its place here.
SilentAudioDevice::SilentAudioDevice(std::function<double()> now)
    : now_(now ? std::move(now) : [] { return Morvane::Reactivex::MainThread::FrameTime(); }) {}

ClipPtr SilentAudioDevice::Decode(std::span<const std::byte>, std::string name,
                                  const ClipFormat& format) {
  return std::make_shared<AudioClip>(std::move(name), format);
}

AudioDevice::VoiceId SilentAudioDevice::StartVoice(const AudioClip& clip, float volume, bool loop) {
  if (clip.IsEmpty()) return 0;
  history_.push_back({clip.Name(), volume, loop});
  // Ids count up from 1 and are not reused, so the id of a stopped voice finds nothing, and 0
  // stays free to mean that no voice was started.
  const VoiceId id = nextId_++;
  voices_[id] = Voice{clip.Name(), clip.Length(), volume, loop, now_(), 0, std::nullopt};
  return id;
}

void SilentAudioDevice::SetVoiceVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioDevice::PauseVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  // A second pause must not move pausedAt, or the time since the first one would count as played.
  if (it != voices_.end() && !it->second.pausedAt && IsActive(it->second))
    it->second.pausedAt = now_();
}

void SilentAudioDevice::ResumeVoice(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.pausedAt) return;
  // Paused at 12 and resumed at 15, the voice gets 3 more seconds that IsActive leaves out.
  it->second.pausedFor += now_() - *it->second.pausedAt;
  it->second.pausedAt.reset();
}

void SilentAudioDevice::StopVoice(VoiceId voice) { voices_.erase(voice); }

bool SilentAudioDevice::IsVoiceActive(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && IsActive(it->second);
}

bool SilentAudioDevice::IsActive(const Voice& voice) const {
  if (voice.loop) return true;
  // A paused voice is measured at the moment it was paused, so it stays active however long the
  // pause lasts. A 4-second clip started at 10 with 3 seconds of pause has played 3 seconds at 16
  // and is over at 17.
  const double until = voice.pausedAt ? *voice.pausedAt : now_();
  return until - voice.startedAt - voice.pausedFor < voice.length;
}

std::vector<SilentAudioDevice::Voice> SilentAudioDevice::Sounding() const {
  std::vector<std::pair<VoiceId, Voice>> live;
  for (const auto& [id, voice] : voices_) {
    if (!voice.pausedAt && IsActive(voice)) live.emplace_back(id, voice);
  }
  // The map has no useful order, but ids rise with each start, so sorting by id gives the starting
  // order.
  std::sort(live.begin(), live.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Voice> result;
  for (auto& entry : live) result.push_back(std::move(entry.second));
  return result;
}

}  // namespace Engine
