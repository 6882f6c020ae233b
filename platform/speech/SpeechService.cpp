/*
 * Turns a Speak() call into sound in two stages. The main thread numbers the request and hands it
 * to a single worker thread, which synthesises it and posts the samples back; the main thread then
 * wraps them as WAV bytes and plays them. The number ties the stages together: a result that is no
 * longer the current one is ignored. The worker's lock guards its queue and flags, while the
 * player, the current number and the end callback belong to the main thread and have no lock.
 */
#include "platform/speech/SpeechService.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioPlayer.h"
#include "platform/speech/EspeakSynthesizer.h"

namespace Platform {

namespace {

// A WAV file in memory, which is what the audio devices load from bytes.
std::vector<std::byte> ToWav(const SpokenAudio& audio) {
  const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * sizeof(int16_t));
  // The header takes 44 bytes: 100 samples make 200 data bytes and a 244-byte file.
  std::vector<std::byte> wav(44 + dataBytes);
  auto put = [&wav](size_t at, uint32_t value, size_t bytes) {
    // Lowest byte first, as WAV wants it: 8000 (0x1F40) in four bytes is 40 1F 00 00.
    for (size_t i = 0; i < bytes; ++i) wav[at + i] = std::byte((value >> (8 * i)) & 0xFFu);
  };
  std::memcpy(wav.data(), "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes, hence 44 - 8 = 36 plus the data.
  put(4, 36 + dataBytes, 4);
  std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
  put(16, 16, 4);  // format chunk size
  put(20, 1, 2);   // PCM
  put(22, 1, 2);   // mono
  put(24, static_cast<uint32_t>(audio.sampleRate), 4);
  put(28, static_cast<uint32_t>(audio.sampleRate) * 2, 4);
  put(32, 2, 2);   // block align
  put(34, 16, 2);  // bits
  std::memcpy(wav.data() + 36, "data", 4);
  put(40, dataBytes, 4);
  if (dataBytes > 0) std::memcpy(wav.data() + 44, audio.samples.data(), dataBytes);
  return wav;
}

struct Request {
  uint64_t id;
  std::string text;
  std::string voice;
};

// The worker: it takes the newest request only, since older ones were replaced before they could
// be heard.
class Worker {
 public:
  ~Worker() {
    {
      // Set under the lock, so the worker cannot miss it between testing its condition and falling
      // asleep.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Use(std::shared_ptr<SpeechSynthesizer> synthesizer) {
    std::lock_guard lock(mutex_);
    synthesizer_ = std::move(synthesizer);
  }

  void Ask(Request request) {
    {
      std::lock_guard lock(mutex_);
      // The thread starts with the first request. Run() needs the same lock, so it waits until the
      // request below is stored.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
      pending_ = std::move(request);
      hasPending_ = true;
    }
    wake_.notify_all();
  }

  void Cancel() {
    // Drops only a request not yet taken; a synthesis under way runs on, and Play() discards its
    // result by number.
    std::lock_guard lock(mutex_);
    hasPending_ = false;
  }

  void WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !hasPending_ && !busy_; });
  }

  std::function<void(uint64_t, SpokenAudio)> onDone;

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || hasPending_; });
      if (stopping_) return;
      Request request = std::move(pending_);
      hasPending_ = false;
      busy_ = true;
      if (!synthesizer_) synthesizer_ = std::make_shared<EspeakSynthesizer>();
      // A reference of its own keeps the synthesiser alive if Use() replaces it while the lock is
      // released.
      std::shared_ptr<SpeechSynthesizer> synthesizer = synthesizer_;
      lock.unlock();
      SpokenAudio audio =
          synthesizer->Synthesize(request.text, request.voice, SpeechService::kCalmWordsPerMinute);
      const uint64_t id = request.id;
      // Posted before busy_ is cleared, so when WaitIdle() returns the result is already queued
      // for the main thread.
      Morvane::Reactivex::MainThread::Post(
          [this, id, audio = std::move(audio)]() mutable { onDone(id, std::move(audio)); });
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::thread thread_;
  std::shared_ptr<SpeechSynthesizer> synthesizer_;
  Request pending_;
  bool hasPending_ = false;
  bool busy_ = false;
  bool stopping_ = false;
};

struct State {
  Worker worker;
  uint64_t current = 0;  // the request whose speech may play; 0 when nothing is wanted
  uint64_t lastId = 0;
  std::shared_ptr<Engine::AudioPlayer> player;
  std::function<void()> onEnd;
  Morvane::Reactivex::Disposable watch;
};

State& Shared() {
  static State* state = [] {
    auto* s = new State();  // lives to the end of the process, past static destructors
    return s;
  }();
  return *state;
}

void Ended() {
  State& s = Shared();
  s.watch.Dispose();
  s.current = 0;
  if (auto onEnd = std::move(s.onEnd)) {
    // Cleared before the call, so a callback that calls Speak() can store a new one without losing
    // it.
    s.onEnd = nullptr;
    onEnd();
  }
}

void Play(uint64_t id, SpokenAudio audio) {
  State& s = Shared();
  // Numbers start at 1 and Ended() sets 0, so a late result never matches after a stop.
  if (id != s.current) return;
  // Nothing to play still ends the speech, so the caller's callback runs.
  if (audio.samples.empty()) {
    Ended();
    return;
  }
  Engine::AudioDevice& device = Engine::AudioDevice::Current();
  if (!s.player) s.player = device.CreatePlayer();
  const std::vector<std::byte> wav = ToWav(audio);
  s.player->SetClip(device.LoadMemory(wav, "speech.wav"));
  s.player->SetLoop(false);
  s.player->Play();
  s.watch = Morvane::Reactivex::MainThread::AddUpdate([] {
    State& state = Shared();
    if (state.player && !state.player->IsPlaying()) Ended();
  });
}

}  // namespace

void SpeechService::Use(std::shared_ptr<SpeechSynthesizer> synthesizer) {
  Shared().worker.Use(std::move(synthesizer));
}

void SpeechService::Speak(std::string text, std::string voice, std::function<void()> onEnd) {
  // Comes first, so the replaced speech's callback runs before the new one is stored.
  Stop();
  State& s = Shared();
  if (!s.worker.onDone) s.worker.onDone = &Play;
  s.current = ++s.lastId;
  s.onEnd = std::move(onEnd);
  s.worker.Ask({s.current, std::move(text), std::move(voice)});
}

void SpeechService::Stop() {
  State& s = Shared();
  s.worker.Cancel();
  if (s.player) s.player->Stop();
  // At 0 the end was already reported, so a second Stop() calls nothing back.
  if (s.current != 0) Ended();
}

bool SpeechService::IsSpeaking() { return Shared().current != 0; }

double SpeechService::PlayingSeconds() {
  State& s = Shared();
  if (s.current == 0 || !s.player || !s.player->IsPlaying() || !s.player->Clip()) return 0;
  return s.player->Clip()->Length();
}

void SpeechService::WaitForSynthesis() { Shared().worker.WaitIdle(); }

void SpeechService::Reset() {
  Stop();
  State& s = Shared();
  s.worker.WaitIdle();
  s.player.reset();
  // With null installed, Run() makes a new espeak-ng synthesiser at the next request.
  s.worker.Use(nullptr);
}

}  // namespace Platform
