/*
 * Turns a resource name, a path or raw bytes into a clip, and holds the one installed device. The
 * loaders form a chain: a resource name resolves to a path, the file's bytes go to LoadMemory, and
 * once the headers parse, the device's own Decode builds the clip. A failure before Decode logs a
 * warning and returns an empty clip that still carries a name.
 */
#include "platform/engine/audio/AudioDevice.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/log/Log.h"
#include "platform/engine/audio/AudioPlayer.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/resources/Resources.h"

namespace Engine {
namespace {

std::shared_ptr<AudioDevice>& Installed() {
  static std::shared_ptr<AudioDevice> device;
  return device;
}

ClipPtr Empty(std::string name) {
  return std::make_shared<AudioClip>(std::move(name), std::nullopt);
}

}  // namespace

AudioDevice& AudioDevice::Current() { return *CurrentShared(); }

std::shared_ptr<AudioDevice> AudioDevice::CurrentShared() {
  // After Use(nullptr) the slot is empty, so the silent device is made here on the next request,
  // not during the swap.
  if (!Installed()) Installed() = std::make_shared<SilentAudioDevice>();
  return Installed();
}

std::shared_ptr<AudioDevice> AudioDevice::Use(std::shared_ptr<AudioDevice> device) {
  // Players made by the old device hold their own share of it, so a swap does not pull it from
  // under them.
  auto previous = std::move(Installed());
  Installed() = std::move(device);
  return previous;
}

ClipPtr AudioDevice::LoadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Platform::Log::Warning("audio: cannot open " + path.string() + "; it plays as silence");
    return Empty(path.filename().string());
  }
  // One read of the whole file: a stream iterator copies it a character at a time, which cost
  // milliseconds on the home screen's first load.
  std::vector<char> data;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!error) {
    data.resize(static_cast<size_t>(size));
    file.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Keeps only the bytes really read, so a file that shrank after its size was taken does not
    // reach the parser with zero padding.
    data.resize(static_cast<size_t>(file.gcount()));
  } else {
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return LoadMemory(std::as_bytes(std::span(data)), path.filename().string());
}

ClipPtr AudioDevice::LoadMemory(std::span<const std::byte> bytes, std::string name) {
  const ClipInspection inspection = ClipProbe::Inspect(bytes);
  if (!inspection.format) {
    Platform::Log::Warning("audio: cannot read " + name + " (" + inspection.error +
                           "); it plays as silence");
    return Empty(std::move(name));
  }
  return Decode(bytes, std::move(name), *inspection.format);
}

ClipPtr AudioDevice::LoadResource(std::string_view relative) {
  const auto path = Platform::Resources::PathOf(relative);
  if (!path) {
    Platform::Log::Warning("audio: no sound resource " + std::string(relative) +
                           "; it plays as silence");
    return Empty(std::string(relative));
  }
  return LoadFile(*path);
}

std::shared_ptr<AudioPlayer> AudioDevice::CreatePlayer() {
  // shared_from_this needs the device to be owned by a shared_ptr already; on any other device it
  // throws std::bad_weak_ptr.
  return std::make_shared<AudioPlayer>(shared_from_this());
}

}  // namespace Engine
