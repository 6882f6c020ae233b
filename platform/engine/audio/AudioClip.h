#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/audio/ClipFormat.h"

namespace Engine {

// A loaded sound. Clips come from an AudioDevice and play only on that device's players. A clip
// that could not be found or read is still a clip: it is empty, lasts 0 seconds and plays as
// silence, so callers never have to check for a missing sound.
class AudioClip {
 public:
  AudioClip(std::string name, std::optional<ClipFormat> format)
      : name_(std::move(name)), format_(std::move(format)) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name or the name given with the bytes, for messages and test records.
  const std::string& Name() const { return name_; }
  // Length in seconds, known from the file's headers whether or not a device can play it.
  double Length() const { return format_ ? format_->LengthSeconds() : 0.0; }
  bool IsEmpty() const { return !format_ || format_->frames == 0; }
  const std::optional<ClipFormat>& Format() const { return format_; }

 private:
  std::string name_;
  std::optional<ClipFormat> format_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
