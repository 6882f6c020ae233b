/*
 * Records the default microphone into memory and returns the recording as a WAV image. Start opens
 * an SDL capture device whose callback, on SDL's audio thread, appends samples to the Capture;
 * Stop closes the device, takes the samples and has SoundFile wrap them. A device_ of 0 means not
 * recording, so a second Start keeps the running recording and a Stop without one returns nothing.
 */
#include "platform/media/VoiceRecorder.h"

#include <SDL.h>

#include <mutex>
#include <string>

#include "core/log/Log.h"
#include "platform/media/SoundFile.h"

namespace Platform {
namespace {

constexpr int kRate = 44100;

std::shared_ptr<VoiceRecorder>& Installed() {
  static std::shared_ptr<VoiceRecorder> recorder = std::make_shared<NoMicrophone>();
  return recorder;
}

}  // namespace

struct SdlVoiceRecorder::Capture {
  std::mutex lock;
  std::vector<short> samples;
};

VoiceRecorder& VoiceRecorder::Current() { return *Installed(); }

std::shared_ptr<VoiceRecorder> VoiceRecorder::Use(std::shared_ptr<VoiceRecorder> recorder) {
  std::shared_ptr<VoiceRecorder> previous = Installed();
  Installed() = recorder ? std::move(recorder) : std::make_shared<NoMicrophone>();
  return previous;
}

SdlVoiceRecorder::~SdlVoiceRecorder() {
  // Closed before the members are destroyed, because the callback writes through a raw pointer
  // into capture_.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool SdlVoiceRecorder::Start() {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("recording: no sound system (") + SDL_GetError() + ")");
    return false;
  }
  if (SDL_GetNumAudioDevices(1) <= 0) {
    Log::Info("recording: no microphone");
    return false;
  }
  capture_ = std::make_shared<Capture>();
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 2048;
  wanted.callback = [](void* data, Uint8* stream, int length) {
    auto* capture = static_cast<Capture*>(data);
    const auto* samples = reinterpret_cast<const short*>(stream);
    const size_t count = static_cast<size_t>(length) / sizeof(short);
    std::lock_guard<std::mutex> guard(capture->lock);
    // A block that would pass the limit is dropped whole, while the device stays open until Stop.
    if (capture->samples.size() + count > static_cast<size_t>(kMaxSeconds * kRate)) return;
    capture->samples.insert(capture->samples.end(), samples, samples + count);
  };
  wanted.userdata = capture_.get();
  SDL_AudioSpec obtained{};
  // The final 0 allows no format changes, so SDL converts to what was wanted; the callback and the
  // header written by Stop both rely on mono 16-bit at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
  if (device_ == 0) {
    Log::Warning(std::string("recording: the microphone cannot be opened (") + SDL_GetError() +
                 ")");
    return false;
  }
  // SDL opens devices paused, so no samples arrive before this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::vector<std::byte> SdlVoiceRecorder::Stop() {
  if (device_ == 0) return {};
  // Closing waits for the callback to finish, so the samples are complete after it.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  std::vector<short> samples;
  {
    std::lock_guard<std::mutex> guard(capture_->lock);
    samples.swap(capture_->samples);
  }
  capture_.reset();
  if (samples.empty()) return {};
  return SoundFile::WavImage(samples, kRate, 1);
}

}  // namespace Platform
