/*
 * Mixes a growing set of voices into one SDL output. SDL's audio thread runs Session::Mix over the
 * voices while the device's methods start, pause and stop them, so those methods take
 * Session::Lock before they touch a voice or the voice list. Callers hold ids instead of voices:
 * StartVoice builds an id from a slot and its generation, and the other calls turn it back through
 * SlotOf, which refuses outdated ones. The generations are not read by the audio thread and need
 * no lock.
 */
#include "platform/engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/log/Log.h"
#include "platform/engine/audio/MixerVoice.h"
#include "platform/engine/audio/SilentAudioDevice.h"

namespace Engine {
namespace {

// StartVoice doubles the number of voices when all are busy, so it goes 32, 64, 128 and then
// refuses new ones.
constexpr int kFirstVoices = 32;
constexpr int kMostVoices = 128;
// At most 512 frames (about 12 ms) between a tap and its sound reaching the speaker.
constexpr Uint16 kBufferFrames = 512;

// Maps 0 to 1 onto SDL's 0 to 128, so 0.5 gives 64; values outside the range are clamped first.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
}

}  // namespace

class SdlAudioDevice::Session {
 public:
  // Held by pointer so that a voice stays at its address when the vector grows.
  std::vector<std::unique_ptr<MixerVoice>> voices;
  SDL_AudioDeviceID output = 0;

  ~Session() {
    // Closing the device ends the callback, which walks the voices, so it must come before they
    // are cleared. The output is still 0 when opening it failed.
    if (output != 0) SDL_CloseAudioDevice(output);
    voices.clear();
    // Balances the SDL_InitSubSystem call in Open, which is why a Session is made only after that
    // call has succeeded.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void AddVoices(size_t count) {
    for (size_t i = 0; i < count; ++i) voices.push_back(std::make_unique<MixerVoice>());
  }

  static void Mix(void* self, Uint8* stream, int length) {
    // SDL expects the callback to fill the whole buffer, so it is silenced first and stays silent
    // where no voice plays.
    std::memset(stream, 0, static_cast<size_t>(length));
    // A stereo frame of 16-bit samples takes 4 bytes, so a 2048-byte buffer holds 512 frames.
    const int frames = length / (kOutputChannels * static_cast<int>(sizeof(int16_t)));
    for (auto& voice : static_cast<Session*>(self)->voices)
      voice->MixInto(reinterpret_cast<int16_t*>(stream), frames);
  }

  // Holds the audio thread off while the main thread changes voices.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID output) : output_(output) { SDL_LockAudioDevice(output_); }
    ~Lock() { SDL_UnlockAudioDevice(output_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID output_;
  };
};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Platform::Log::Warning(std::string("audio: no sound system (") + SDL_GetError() +
                           "); running silently");
    return nullptr;
  }
  auto session = std::make_shared<Session>();
  session->AddVoices(kFirstVoices);
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &Session::Mix;
  // The callback gets a bare pointer that does not keep the session alive; this holds because the
  // session closes the output in its own destructor.
  wanted.userdata = session.get();
  SDL_AudioSpec obtained;
  // SDL converts to whatever the card wants, so the mixer always sees its own format.
  session->output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (session->output == 0) {
    Platform::Log::Warning(std::string("audio: no sound card (") + SDL_GetError() +
                           "); running silently");
    return nullptr;  // the session's end quits the audio subsystem
  }
  // SDL opens a device paused, so the callback does not run until this call.
  SDL_PauseAudioDevice(session->output, 0);
  return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(session)));
}

// The size is read through session_, since the parameter has been moved from by then. This relies
// on session_ being declared before generations_.
SdlAudioDevice::SdlAudioDevice(std::shared_ptr<Session> session)
    : session_(std::move(session)), generations_(session_->voices.size(), 0) {}

SdlAudioDevice::~SdlAudioDevice() {
  // The lock ends with this body, before session_ is released, so the unlock still reaches an open
  // device.
  Session::Lock lock(session_->output);
  for (auto& voice : session_->voices) voice->Stop();
}

ClipPtr SdlAudioDevice::Decode(std::span<const std::byte> bytes, std::string name,
                               const ClipFormat& format) {
  std::string error;
  std::shared_ptr<const ClipSound> sound = format.encoding == ClipFormat::Encoding::OggVorbis
                                               ? KeepVorbis(bytes, error)
                                               : DecodeWav(bytes, error);
  if (!sound) {
    Platform::Log::Warning("audio: cannot decode " + name + " (" + error +
                           "); it plays as silence");
    // A plain AudioClip fails the MixerClip cast in StartVoice, which then returns 0, the id of no
    // voice.
    return std::make_shared<AudioClip>(std::move(name), std::nullopt);
  }
  return std::make_shared<MixerClip>(std::move(name), format, std::move(sound));
}

AudioDevice::VoiceId SdlAudioDevice::StartVoice(const AudioClip& clip, float volume, bool loop) {
  const auto* playable = dynamic_cast<const MixerClip*>(&clip);
  if (!playable || clip.IsEmpty()) return 0;
  // Held through the search, the growth and the start, because the callback must not walk the
  // vector while it reallocates.
  Session::Lock lock(session_->output);
  auto& voices = session_->voices;
  auto free =
      std::find_if(voices.begin(), voices.end(), [](const auto& voice) { return !voice->active; });
  // Taken as an index because adding voices invalidates the iterator. When 32 voices are all busy,
  // the list grows to 64 and slot 32 is used.
  size_t slot = static_cast<size_t>(free - voices.begin());
  if (free == voices.end()) {
    if (voices.size() >= kMostVoices) return 0;
    slot = voices.size();
    session_->AddVoices(voices.size());
    generations_.resize(voices.size(), 0);
  }
  // The volume is set before the voice starts so the first samples are not too loud.
  if (!voices[slot]->Start(playable->Sound(), MixerVolume(volume), loop)) return 0;
  // Raised before use, so a started voice has generation 1 or more and its id differs from 0.
  // Generation 3 in slot 5 gives 3 * 65536 + 5 = 196613.
  const uint32_t generation = ++generations_[slot];
  return static_cast<VoiceId>(generation) << 16 | static_cast<VoiceId>(slot);
}

int SdlAudioDevice::SlotOf(VoiceId voice) const {
  const auto slot = static_cast<size_t>(voice & 0xFFFF);
  // Id 0 would split into slot 0 and generation 0, which matches a slot 0 that has not been used
  // yet, so it is refused by itself.
  if (voice == 0 || slot >= generations_.size()) return -1;
  if (generations_[slot] != static_cast<uint32_t>(voice >> 16)) return -1;
  return static_cast<int>(slot);
}

void SdlAudioDevice::SetVoiceVolume(VoiceId voice, float volume) {
  if (const int slot = SlotOf(voice); slot >= 0) {
    Session::Lock lock(session_->output);
    session_->voices[static_cast<size_t>(slot)]->volume = MixerVolume(volume);
  }
}

void SdlAudioDevice::PauseVoice(VoiceId voice) {
  if (const int slot = SlotOf(voice); slot >= 0) {
    Session::Lock lock(session_->output);
    MixerVoice& playing = *session_->voices[static_cast<size_t>(slot)];
    // SlotOf shows only that no newer voice took the slot; this one may have finished, and then
    // there is nothing to pause.
    if (playing.active) playing.paused = true;
  }
}

void SdlAudioDevice::ResumeVoice(VoiceId voice) {
  if (const int slot = SlotOf(voice); slot >= 0) {
    Session::Lock lock(session_->output);
    session_->voices[static_cast<size_t>(slot)]->paused = false;
  }
}

void SdlAudioDevice::StopVoice(VoiceId voice) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  {
    Session::Lock lock(session_->output);
    session_->voices[static_cast<size_t>(slot)]->Stop();
  }
  // The slot may go to another voice now; this id must not reach it.
  ++generations_[static_cast<size_t>(slot)];
}

bool SdlAudioDevice::IsVoiceActive(VoiceId voice) const {
  const int slot = SlotOf(voice);
  if (slot < 0) return false;
  Session::Lock lock(session_->output);
  return session_->voices[static_cast<size_t>(slot)]->active;
}

std::shared_ptr<AudioDevice> OpenAudioDevice(bool headless, std::function<double()> now) {
  // The clock is used by the silent device alone; SDL's callback drives the real one.
  if (!headless) {
    if (auto device = SdlAudioDevice::Open()) return device;
  }
  return std::make_shared<SilentAudioDevice>(std::move(now));
}

}  // namespace Engine
