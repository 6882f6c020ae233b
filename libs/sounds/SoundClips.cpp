/*
 * Hands out sound clips from one cache keyed by name: a clip is loaded on its first request and
 * shared after that, until the audio device changes or the cache is cleared.
 */
#include "libs/sounds/SoundClips.h"

#include <map>
#include <memory>

#include "platform/engine/audio/AudioDevice.h"
#include "platform/resources/Resources.h"

namespace Morvane::Sounds {
namespace {

struct Cache {
  // Clips play only on the device that loaded them, so a new device empties the cache.
  std::weak_ptr<Engine::AudioDevice> device;
  // The transparent comparison lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, Engine::ClipPtr, std::less<>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

Engine::ClipPtr SoundClips::Get(std::string_view name) {
  auto device = Engine::AudioDevice::CurrentShared();
  Cache& cache = TheCache();
  // A destroyed device locks to null, which differs from the current one, so its clips are dropped
  // as well.
  if (cache.device.lock() != device) {
    cache.clips.clear();
    cache.device = device;
  }
  if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;
  const std::string base = "sounds/" + std::string(name);
  const bool hasOgg = Platform::Resources::PathOf(base + ".ogg").has_value();
  auto clip = device->LoadResource(hasOgg ? base + ".ogg" : base + ".wav");
  cache.clips.emplace(std::string(name), clip);
  return clip;
}

void SoundClips::Clear() { TheCache() = Cache{}; }

}  // namespace Morvane::Sounds
