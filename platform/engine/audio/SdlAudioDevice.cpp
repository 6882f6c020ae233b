#include "platform/engine/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;
constexpr int kOutputRate = 44100;
// At most 512 frames (about 12 ms) between a tap and its sound reaching the speaker.
constexpr int kBufferFrames = 512;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A decoded clip; the chunk is freed while the mixer is still open.
class SdlAudioClip : public AudioClip {
 public:
  SdlAudioClip(std::string name, const ClipFormat& format, Mix_Chunk* chunk,
               std::shared_ptr<SdlAudioDevice::Session> session)
      : AudioClip(std::move(name), format), chunk_(chunk), session_(std::move(session)) {}
  ~SdlAudioClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
  std::shared_ptr<SdlAudioDevice::Session> session_;
};

}  // namespace

class SdlAudioDevice::Session {
 public:
  ~Session() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Platform::Log::Warning(std::string("audio: no sound system (") + SDL_GetError() +
                           "); running silently");
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Platform::Log::Warning(std::string("audio: no Ogg Vorbis decoder (") + Mix_GetError() + ")");
  }
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    Platform::Log::Warning(std::string("audio: no sound card (") + Mix_GetError() +
                           "); running silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kFirstChannels);
  return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::make_shared<Session>()));
}

SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Session> session)
    : session_(std::move(session)), generations_(kFirstChannels, 0) {}

SdlAudioDevice::~SdlAudioDevice() { Mix_HaltChannel(-1); }

ClipPtr SdlAudioDevice::Decode(std::span<const std::byte> bytes, std::string name,
                               const ClipFormat& format) {
  // SDL reads memory through an int length; a larger file is not a sound this app has.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    Platform::Log::Warning("audio: " + name + " is too large to play; it plays as silence");
    return std::make_shared<AudioClip>(std::move(name), std::nullopt);
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
  if (!chunk) {
    Platform::Log::Warning("audio: cannot decode " + name + " (" + Mix_GetError() +
                           "); it plays as silence");
    return std::make_shared<AudioClip>(std::move(name), std::nullopt);
  }
  return std::make_shared<SdlAudioClip>(std::move(name), format, chunk, session_);
}

int SdlAudioDevice::FreeChannel() {
  const int count = static_cast<int>(generations_.size());
  for (int channel = 0; channel < count; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  if (count >= kMostChannels) return -1;
  Mix_AllocateChannels(count * 2);
  generations_.resize(static_cast<size_t>(count) * 2, 0);
  return count;
}

AudioDevice::VoiceId SdlAudioDevice::StartVoice(const AudioClip& clip, float volume, bool loop) {
  const auto* playable = dynamic_cast<const SdlAudioClip*>(&clip);
  if (!playable || clip.IsEmpty()) return 0;
  const int channel = FreeChannel();
  if (channel < 0) return 0;
  // The volume is set before the channel starts so the first samples are not too loud.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, playable->Chunk(), loop ? -1 : 0) < 0) return 0;
  const uint32_t generation = ++generations_[static_cast<size_t>(channel)];
  return static_cast<VoiceId>(generation) << 16 | static_cast<VoiceId>(channel);
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
  const auto channel = static_cast<size_t>(voice & 0xFFFF);
  if (voice == 0 || channel >= generations_.size()) return -1;
  if (generations_[channel] != static_cast<uint32_t>(voice >> 16)) return -1;
  return static_cast<int>(channel);
}

void SdlAudioDevice::SetVoiceVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioDevice::PauseVoice(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0 && Mix_Playing(channel))
    Mix_Pause(channel);
}

void SdlAudioDevice::ResumeVoice(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioDevice::StopVoice(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  // The channel may go to another voice now; this id must not reach it.
  ++generations_[static_cast<size_t>(channel)];
}

bool SdlAudioDevice::IsVoiceActive(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

std::shared_ptr<AudioDevice> OpenAudioDevice(bool headless, std::function<double()> now) {
  if (!headless) {
    if (auto device = SdlAudioDevice::Open()) return device;
  }
  return std::make_shared<SilentAudioDevice>(std::move(now));
}

}  // namespace Engine
