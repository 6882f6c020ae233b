#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {

// Records from the default microphone. A machine without one (or a headless run) says so at
// Start, so the screen can tell the person instead of recording silence.
class VoiceRecorder {
 public:
  // A recording stops by itself after this long.
  static constexpr double kMaxSeconds = 5 * 60;

  virtual ~VoiceRecorder() = default;
  // False when there is no microphone to listen to.
  virtual bool Start() = 0;
  // Stops and returns what was heard as a WAV file image; empty when nothing was.
  virtual std::vector<std::byte> Stop() = 0;
  virtual bool IsRecording() const = 0;

  // The process-wide recorder: one without a microphone until Use() installs another.
  static VoiceRecorder& Current();
  static std::shared_ptr<VoiceRecorder> Use(std::shared_ptr<VoiceRecorder> recorder);
};

class NoMicrophone : public VoiceRecorder {
 public:
  bool Start() override { return false; }
  std::vector<std::byte> Stop() override { return {}; }
  bool IsRecording() const override { return false; }
};

// SDL audio capture: 16-bit mono at 44.1 kHz from the system's default input device.
class SdlVoiceRecorder : public VoiceRecorder {
 public:
  ~SdlVoiceRecorder() override;
  bool Start() override;
  std::vector<std::byte> Stop() override;
  bool IsRecording() const override { return device_ != 0; }

 private:
  struct Capture;
  unsigned device_ = 0;
  std::shared_ptr<Capture> capture_;
};

}  // namespace Platform
