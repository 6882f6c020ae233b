#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/speech/SpeechSynthesizer.h"

namespace Engine {
class AudioPlayer;
}

namespace Platform {

// Reads text aloud: the synthesiser runs on a worker thread of its own (a long page takes longer
// to synthesise than a frame lasts), the sound comes back to the main thread and plays on a
// player of the engine's current audio device, so the mixer, the volume and the silent device
// of tests apply to speech as to every other sound.
//
// One thing is said at a time: Speak() replaces whatever was being said or synthesised, Stop()
// ends it; a synthesis that finishes after it was replaced or stopped is dropped unheard.
// Main thread only, except where noted.
class SpeechService {
 public:
  // A calm pace, below espeak-ng's default of 175 words a minute.
  static constexpr int kCalmWordsPerMinute = 140;

  // The synthesiser used from now on (espeak-ng unless a test installs another).
  static void Use(std::shared_ptr<SpeechSynthesizer> synthesizer);
  // Says `text` in `voice` ("en", "es"). `onEnd` runs on the main thread once the speech has
  // played out or was stopped or replaced.
  static void Speak(std::string text, std::string voice, std::function<void()> onEnd = nullptr);
  static void Stop();
  // Synthesising or playing.
  static bool IsSpeaking();
  // The length in seconds of what is playing now (0 while synthesising or silent).
  static double PlayingSeconds();
  // Blocks until the worker has nothing left to synthesise (tests; any thread but the worker).
  static void WaitForSynthesis();
  // Stops, drops the player and goes back to espeak-ng; for tests.
  static void Reset();
};

}  // namespace Platform
