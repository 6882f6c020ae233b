/*
 * Runs espeak-ng synchronously and gathers its samples in memory. Synthesize holds one lock
 * throughout, starts the library on first use, sets voice and pace, then points the callback at
 * its own local result until the synthesis has ended.
 */
#include "platform/speech/EspeakSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

#include "core/log/Log.h"

namespace Platform {

namespace {

std::mutex library;
int sampleRate = 0;  // 0 before the first start, -1 when the library could not start
// Where Collect puts samples; set only while Synthesize holds the lock.
SpokenAudio* collecting = nullptr;

// The library delivers the sound in chunks, so each is appended; a null or empty one adds nothing.
int Collect(short* samples, int count, espeak_EVENT* /*events*/) {
  if (collecting && samples && count > 0) {
    collecting->samples.insert(collecting->samples.end(), samples, samples + count);
  }
  return 0;  // go on
}

bool Start() {
  if (sampleRate == 0) {
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (sampleRate <= 0) {
      // Remembered, so later calls neither try again nor repeat the warning.
      sampleRate = -1;
      Log::Warning("speech: espeak-ng could not start; read aloud stays silent");
    } else {
      espeak_SetSynthCallback(&Collect);
    }
  }
  return sampleRate > 0;
}

}  // namespace

SpokenAudio EspeakSynthesizer::Synthesize(const std::string& text, const std::string& voice,
                                          int wordsPerMinute) {
  std::lock_guard lock(library);
  SpokenAudio audio;
  if (text.empty() || !Start()) return audio;
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    Log::Warning("speech: espeak-ng has no voice \"" + voice + "\"; using English");
    espeak_SetVoiceByName("en");
  }
  espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
  audio.sampleRate = sampleRate;
  collecting = &audio;
  // The size counts the terminating zero too.
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               nullptr);
  espeak_Synchronize();
  collecting = nullptr;
  return audio;
}

}  // namespace Platform
