/*
 * Reads and writes the two sound switches as booleans through StorageService, each under its own
 * key. Nothing is cached, so a getter answers with what is stored at that moment, or true for an
 * absent key.
 */
#include "libs/sounds/SoundRepository.h"

#include "libs/storage/StorageService.h"

namespace Morvane::Sounds {
namespace {

constexpr const char* kMusicKey = "music";
constexpr const char* kSoundKey = "sound";

}  // namespace

bool SoundRepository::IsMusicEnabled() { return Storage::StorageService::GetBool(kMusicKey, true); }

bool SoundRepository::IsSoundEnabled() { return Storage::StorageService::GetBool(kSoundKey, true); }

void SoundRepository::SetMusicEnabled(bool value) {
  Storage::StorageService::SaveBool(kMusicKey, value);
}

void SoundRepository::SetSoundEnabled(bool value) {
  Storage::StorageService::SaveBool(kSoundKey, value);
}

}  // namespace Morvane::Sounds
