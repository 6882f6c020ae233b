#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Sound made from text: mono 16-bit samples at `sampleRate`. Empty when nothing could be said.
struct SpokenAudio {
  std::vector<int16_t> samples;
  int sampleRate = 0;

  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

// Turns text into speech sound. Implementations may block for as long as the text takes to
// synthesise; SpeechService calls them on its own worker thread, one call at a time.
class SpeechSynthesizer {
 public:
  virtual ~SpeechSynthesizer() = default;
  // `voice` is a language code the synthesiser knows ("en", "es"); `wordsPerMinute` the pace.
  virtual SpokenAudio Synthesize(const std::string& text, const std::string& voice,
                                 int wordsPerMinute) = 0;
};

}  // namespace Platform
