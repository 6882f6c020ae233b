#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/speech/SpeechSynthesizer.h"

namespace Platform::Testing {

// A synthesiser for tests: it notes every text it is asked to say and says each as `seconds`
// of silence, so the speech plays for a known time on the test's audio device.
class RecordingSynthesizer : public SpeechSynthesizer {
 public:
  static constexpr int kRate = 8000;

  explicit RecordingSynthesizer(double seconds = 1.0) : seconds_(seconds) {}

  SpokenAudio Synthesize(const std::string& text, const std::string& voice, int) override {
    std::lock_guard lock(mutex_);
    said_.push_back(text);
    voices_.push_back(voice);
    return {std::vector<int16_t>(static_cast<size_t>(seconds_ * kRate), 0), kRate};
  }
  std::vector<std::string> Said() {
    std::lock_guard lock(mutex_);
    return said_;
  }
  std::vector<std::string> Voices() {
    std::lock_guard lock(mutex_);
    return voices_;
  }

 private:
  const double seconds_;
  std::mutex mutex_;
  std::vector<std::string> said_;
  std::vector<std::string> voices_;
};

}  // namespace Platform::Testing
