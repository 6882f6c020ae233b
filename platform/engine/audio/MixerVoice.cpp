/*
 * Prepares clip sounds and plays them. WAV is converted to the output format once, so playing it
 * is plain copying; Ogg Vorbis stays compressed and each voice opens its own decoder and cursor,
 * so several voices can share one clip. For each block MixInto pulls frames through ReadFrames,
 * which hands over to ReadVorbis when a decoder is open, and a short read marks the end of the
 * sound.
 */
#include "platform/engine/audio/MixerVoice.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Engine {

namespace {

// Reading an Ogg Vorbis file from memory: the cursor lives in the voice.
struct VorbisReader {
  const std::vector<std::byte>* bytes;
  size_t* at;
};

size_t ReadVorbisBytes(void* into, size_t size, size_t count, void* source) {
  auto* reader = static_cast<VorbisReader*>(source);
  const size_t left = reader->bytes->size() - *reader->at;
  const size_t taken = std::min(left, size * count);
  std::memcpy(into, reader->bytes->data() + *reader->at, taken);
  *reader->at += taken;
  // Follows fread: the result counts whole items, not bytes. With nothing left it is 0, which
  // libvorbisfile takes as the end of the file.
  return size == 0 ? 0 : taken / size;
}

int SeekVorbisBytes(void* source, ogg_int64_t offset, int whence) {
  auto* reader = static_cast<VorbisReader*>(source);
  const auto size = static_cast<ogg_int64_t>(reader->bytes->size());
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(*reader->at)
                                          : size;
  ogg_int64_t target = base + offset;
  // A target equal to the size is allowed, because libvorbisfile seeks to the end to learn the
  // length. A refused seek leaves the cursor where it was.
  if (target < 0 || target > size) return -1;
  *reader->at = static_cast<size_t>(target);
  return 0;
}

long TellVorbisBytes(void* source) {
  return static_cast<long>(*static_cast<VorbisReader*>(source)->at);
}

// One reader per open decoder; libvorbisfile keeps the pointer for the decoder's life.
struct OpenVorbis {
  OggVorbis_File file;
  VorbisReader reader;
};

// The decoder keeps pointers to both `bytes` and `at`, so they must outlive it and stay at the
// same address. The caller releases the result with CloseVorbis.
OpenVorbis* OpenVorbisOver(const std::vector<std::byte>& bytes, size_t& at) {
  auto* open = new OpenVorbis{};
  open->reader = {&bytes, &at};
  at = 0;
  // The close callback is null because the bytes belong to the clip and there is nothing to close.
  ov_callbacks callbacks{ReadVorbisBytes, SeekVorbisBytes, nullptr, TellVorbisBytes};
  if (ov_open_callbacks(&open->reader, &open->file, nullptr, 0, callbacks) != 0) {
    delete open;
    return nullptr;
  }
  return open;
}

void CloseVorbis(OggVorbis_File* file) {
  if (!file) return;
  ov_clear(file);
  // `file` is the first member of the OpenVorbis it was opened in.
  delete reinterpret_cast<OpenVorbis*>(file);
}

}  // namespace

std::shared_ptr<const ClipSound> DecodeWav(std::span<const std::byte> bytes, std::string& error) {
  // SDL takes the size as an int, so a larger count must be refused before the cast.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = "too large";
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec loaded;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL free `source` itself, on failure as well.
  if (!source || !SDL_LoadWAV_RW(source, 1, &loaded, &buffer, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, loaded.format, loaded.channels, loaded.freq, AUDIO_S16SYS,
                        kOutputChannels, kOutputRate) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  // SDL converts in place, so the buffer needs room for the largest stage, not just the input. For
  // example, 1000 bytes of 8-bit mono at 44100 Hz become 4000 bytes of 16-bit stereo.
  std::vector<Uint8> work(static_cast<size_t>(length) *
                          static_cast<size_t>(std::max(1, convert.len_mult)));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // len_cvt is filled in by SDL_ConvertAudio, so when no conversion ran the original length
  // counts.
  const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
  auto sound = std::make_shared<ClipSound>();
  sound->samples.resize(static_cast<size_t>(converted) / sizeof(int16_t));
  std::memcpy(sound->samples.data(), work.data(), sound->samples.size() * sizeof(int16_t));
  return sound;
}

std::shared_ptr<const ClipSound> KeepVorbis(std::span<const std::byte> bytes, std::string& error) {
  auto sound = std::make_shared<ClipSound>();
  // Copied because voices decode from these bytes long after the caller's span may be gone.
  sound->vorbis.assign(bytes.begin(), bytes.end());
  size_t at = 0;
  OpenVorbis* open = OpenVorbisOver(sound->vorbis, at);
  if (!open) {
    error = "not a readable Ogg Vorbis stream";
    return nullptr;
  }
  // The decoder was opened only as a test, and it must close before the local cursor goes out of
  // scope.
  CloseVorbis(&open->file);
  return sound;
}

bool MixerVoice::Start(std::shared_ptr<const ClipSound> sound, int volumeLevel, bool loop) {
  // Frees the decoder and converter of an earlier sound, so a voice can be reused. If opening then
  // fails, the voice stays inactive.
  Stop();
  if (sound->IsVorbis()) {
    OpenVorbis* open = OpenVorbisOver(sound->vorbis, vorbisAt_);
    if (!open) return false;
    vorbis_ = &open->file;
    const vorbis_info* info = ov_info(vorbis_, -1);
    converter_ = info ? SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                           static_cast<int>(info->rate), AUDIO_S16SYS,
                                           kOutputChannels, kOutputRate)
                      : nullptr;
    if (!converter_) {
      CloseVorbis(vorbis_);
      vorbis_ = nullptr;
      return false;
    }
  }
  // Moving the pointer leaves the ClipSound in place, so the decoder's pointer to its bytes stays
  // valid for as long as sound_ holds it.
  sound_ = std::move(sound);
  loop_ = loop;
  position_ = 0;
  vorbisEnded_ = false;
  volume = volumeLevel;
  paused = false;
  active = true;
  return true;
}

void MixerVoice::Stop() {
  active = false;
  paused = false;
  if (converter_) SDL_FreeAudioStream(converter_);
  converter_ = nullptr;
  // The decoder points into the bytes owned by sound_, so it closes before that share is released.
  CloseVorbis(vorbis_);
  vorbis_ = nullptr;
  sound_.reset();
}

MixerVoice::~MixerVoice() { Stop(); }

int MixerVoice::ReadVorbis(int16_t* into, int frames) {
  // The converter counts in bytes: 512 frames are 512 * 2 * 2 = 2048.
  const int wanted = frames * kOutputChannels * static_cast<int>(sizeof(int16_t));
  char decoded[4096];
  while (SDL_AudioStreamAvailable(converter_) < wanted && !vorbisEnded_) {
    int section = 0;
    long got =
        ov_read(vorbis_, decoded, sizeof decoded, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (got > 0) {
      SDL_AudioStreamPut(converter_, decoded, static_cast<int>(got));
    } else if (got == 0 && loop_) {
      // Seamless loop: the converter keeps its tail, the decoder starts again at the first sample.
      if (ov_pcm_seek(vorbis_, 0) != 0) vorbisEnded_ = true;
    } else {
      // Reached at the end of a sound that does not loop, and on a decoding error even when it
      // does. Flushing releases the samples the converter still holds back, so the tail is heard.
      vorbisEnded_ = true;
      SDL_AudioStreamFlush(converter_);
    }
  }
  int got = SDL_AudioStreamGet(converter_, into, wanted);
  return got > 0 ? got / (kOutputChannels * static_cast<int>(sizeof(int16_t))) : 0;
}

int MixerVoice::ReadFrames(int16_t* into, int frames) {
  if (vorbis_) return ReadVorbis(into, frames);
  const size_t total = sound_->samples.size() / kOutputChannels;
  int done = 0;
  // With 100 frames in total, position 90 and 30 wanted, a looping voice copies 10, wraps, copies
  // 20 and returns 30; without looping it returns 10. The test on `total` keeps an empty looping
  // clip from spinning forever.
  while (done < frames && total > 0) {
    if (position_ >= total) {
      if (!loop_) break;
      position_ = 0;
    }
    const size_t run = std::min(total - position_, static_cast<size_t>(frames - done));
    std::memcpy(into + done * kOutputChannels, sound_->samples.data() + position_ * kOutputChannels,
                run * kOutputChannels * sizeof(int16_t));
    position_ += run;
    done += static_cast<int>(run);
  }
  return done;
}

void MixerVoice::MixInto(int16_t* output, int frames) {
  if (!active || paused) return;
  // The vector keeps its capacity, so later blocks of the same size or smaller allocate nothing on
  // the audio thread.
  scratch_.resize(static_cast<size_t>(frames) * kOutputChannels);
  const int got = ReadFrames(scratch_.data(), frames);
  if (got > 0) {
    // SDL adds with clipping, so loud voices saturate instead of wrapping around.
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(output),
                       reinterpret_cast<const Uint8*>(scratch_.data()), AUDIO_S16SYS,
                       static_cast<Uint32>(got) * kOutputChannels * sizeof(int16_t), volume);
  }
  // Only the flag changes here; decoder, converter and sound are held until Stop or the next
  // Start. A sound that ends exactly on a block boundary stays active for one more call, which
  // reads 0 frames.
  if (got < frames) active = false;
}

}  // namespace Engine
