/*
 * Sends sound requests to two players that Get makes together on first use. The enabled flag of a
 * player decides whether a request is carried out, while the repository holds the user's lasting
 * choice: the Enable methods change both, pausing changes only the player. Reset drops the pair,
 * and the next call that needs a player builds a new one from the stored switches.
 */
#include "libs/sounds/SoundService.h"

#include "libs/sounds/SoundRepository.h"
#include "libs/sounds/VolumeFade.h"
#include "platform/engine/audio/AudioDevice.h"

namespace Morvane::Sounds {
namespace {

constexpr double kStopFadeSeconds = 1.0;

struct Players {
  std::shared_ptr<Engine::AudioPlayer> effects;
  std::shared_ptr<Engine::AudioPlayer> music;
};

// The static is a pointer and not the players themselves, so that Reset can empty it and Get can
// build them again.
std::unique_ptr<Players>& Instance() {
  static std::unique_ptr<Players> players;
  return players;
}

Players& Get() {
  auto& players = Instance();
  if (!players) {
    auto& device = Engine::AudioDevice::Current();
    players = std::make_unique<Players>(Players{device.CreatePlayer(), device.CreatePlayer()});
    players->effects->SetEnabled(false);
    players->music->SetEnabled(false);
    players->effects->SetEnabled(SoundRepository::IsSoundEnabled());
    players->music->SetEnabled(SoundRepository::IsMusicEnabled());
  }
  return *players;
}

}  // namespace

bool SoundService::IsSoundEnabled() { return SoundRepository::IsSoundEnabled(); }

void SoundService::EnableSound(bool value) {
  // On first use Get builds the players from the old stored switch, and this call then overrides
  // it.
  Get().effects->SetEnabled(value);
  SoundRepository::SetSoundEnabled(value);
}

bool SoundService::IsMusicEnabled() { return SoundRepository::IsMusicEnabled(); }

void SoundService::EnableMusic(bool value) {
  Get().music->SetEnabled(value);
  SoundRepository::SetMusicEnabled(value);
}

void SoundService::PauseMusic() {
  if (IsMusicEnabled()) Get().music->SetEnabled(false);
}

void SoundService::UnPauseMusic() {
  // Asks the stored switch and not the player, which is off during a pause. Without this check,
  // ending a pause would turn music on for a user who had switched it off.
  if (IsMusicEnabled()) Get().music->SetEnabled(true);
}

void SoundService::PlaySound(const Engine::ClipPtr& clip, float volume) {
  auto& effects = *Get().effects;
  if (effects.IsEnabled()) effects.PlayOneShot(clip, volume);
}

void SoundService::PlayMusic(const Engine::ClipPtr& clip, float volume) {
  PlayMusic(*Get().music, clip, volume);
}

void SoundService::PlayMusic(Engine::AudioPlayer& player, const Engine::ClipPtr& clip,
                             float volume) {
  // Returning before the setters leaves a switched-off player's clip, volume and looping as they
  // were.
  if (!player.IsEnabled()) return;
  player.SetClip(clip);
  player.SetVolume(volume);
  player.SetLoop(true);
  player.Play();
}

void SoundService::SetMusicVolume(float volume) { Get().music->SetVolume(volume); }

// The player is chosen when this is called, not on subscription, so after a Reset in between the
// stream still refers to the old one.
Reactivex::Observable<Reactivex::Unit> SoundService::StopMusic() { return StopMusic(Get().music); }

Reactivex::Observable<Reactivex::Unit> SoundService::StopMusic(
    const std::shared_ptr<Engine::AudioPlayer>& player) {
  return VolumeFade::ToSilenceThenStop(player, kStopFadeSeconds);
}

// The reference points into the current pair and is no longer valid after Reset; copy the pointer
// to hold the player longer.
const std::shared_ptr<Engine::AudioPlayer>& SoundService::EffectsPlayer() { return Get().effects; }

const std::shared_ptr<Engine::AudioPlayer>& SoundService::MusicPlayer() { return Get().music; }

void SoundService::Reset() {
  if (auto& players = Instance()) {
    // Stopped explicitly, since callers may hold copies of these shared pointers and dropping ours
    // would not end the playback.
    players->effects->Stop();
    players->music->Stop();
    players.reset();
  }
}

}  // namespace Morvane::Sounds
