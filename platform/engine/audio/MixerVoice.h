#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioClip.h"

typedef struct _SDL_AudioStream SDL_AudioStream;
typedef struct OggVorbis_File OggVorbis_File;

namespace Engine {

// What the mixer plays, in the output's format: 16-bit native-endian stereo at kOutputRate.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

// A clip's sound as the mixer holds it: decoded samples for WAV, the compressed file for Ogg
// Vorbis (decoded by each voice as it plays).
struct ClipSound {
  std::vector<int16_t> samples;  // interleaved stereo frames at the output rate
  std::vector<std::byte> vorbis;
  bool IsVorbis() const { return !vorbis.empty(); }
};

// A clip that carries its sound for SdlAudioDevice.
class MixerClip : public AudioClip {
 public:
  MixerClip(std::string name, const ClipFormat& format, std::shared_ptr<const ClipSound> sound)
      : AudioClip(std::move(name), format), sound_(std::move(sound)) {}
  const std::shared_ptr<const ClipSound>& Sound() const { return sound_; }

 private:
  std::shared_ptr<const ClipSound> sound_;
};

// Decodes a whole WAV file to the output format; null with `error` set when SDL cannot read it.
std::shared_ptr<const ClipSound> DecodeWav(std::span<const std::byte> bytes, std::string& error);
// Keeps an Ogg Vorbis file after checking that a decoder accepts it; null with `error` if not.
std::shared_ptr<const ClipSound> KeepVorbis(std::span<const std::byte> bytes, std::string& error);

// One playing sound: reads the next frames of its clip (decoding Ogg Vorbis as it goes) and
// adds them to the output at its volume. Used on the audio thread under the device lock.
class MixerVoice {
 public:
  // False when an Ogg Vorbis stream cannot be opened.
  bool Start(std::shared_ptr<const ClipSound> sound, int volume, bool loop);
  void Stop();
  ~MixerVoice();

  // Adds up to `frames` frames to `output`; a voice that reaches its end (and does not loop)
  // stops.
  void MixInto(int16_t* output, int frames);

  bool active = false;
  bool paused = false;
  int volume = 0;  // 0 to SDL_MIX_MAXVOLUME

 private:
  int ReadFrames(int16_t* into, int frames);
  int ReadVorbis(int16_t* into, int frames);

  std::shared_ptr<const ClipSound> sound_;
  bool loop_ = false;
  size_t position_ = 0;  // frames, for decoded samples
  // Ogg Vorbis playback: the decoder over the clip's bytes and a converter to the output format.
  OggVorbis_File* vorbis_ = nullptr;
  size_t vorbisAt_ = 0;
  SDL_AudioStream* converter_ = nullptr;
  bool vorbisEnded_ = false;
  std::vector<int16_t> scratch_;
};

}  // namespace Engine
