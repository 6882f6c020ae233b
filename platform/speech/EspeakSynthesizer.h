#pragma once

#include "platform/speech/SpeechSynthesizer.h"

namespace Platform {

// Speech through the espeak-ng library, synthesised into memory (it never opens a sound device
// of its own; the engine's mixer plays the result). espeak-ng keeps one global state, so every
// instance shares it and calls are serialised. When the library cannot start (no voice data),
// each call logs once and returns empty audio.
class EspeakSynthesizer : public SpeechSynthesizer {
 public:
  SpokenAudio Synthesize(const std::string& text, const std::string& voice,
                         int wordsPerMinute) override;
};

}  // namespace Platform
