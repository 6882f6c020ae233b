#pragma once

#include <memory>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioPlayer.h"

namespace Morvane::Sounds {

// Sound effects and music for the whole app. On first use it makes two players on the current
// audio device, one for effects and one for music; both start switched off and are then
// switched on or off from the user's stored "sound" and "music" switches. The players outlive
// every screen.
//
// A switched-off player ignores requests: nothing is queued to play later, and no error is
// reported. Pausing the music leaves the stored switch alone, so the user's choice survives a
// screen that silences the music for a while. Main thread only.
class SoundService {
 public:
  static bool IsSoundEnabled();
  static void EnableSound(bool value);
  static bool IsMusicEnabled();
  static void EnableMusic(bool value);

  // While music is on: silences the music player, or lets it go on where it paused.
  static void PauseMusic();
  static void UnPauseMusic();

  // Plays `clip` once at `volume` (0 to 1) over any effects already playing.
  static void PlaySound(const Engine::ClipPtr& clip, float volume);
  // Sets the clip, the volume and looping on the music player (or `player`) and starts it
  // from the beginning, when that player is on.
  static void PlayMusic(const Engine::ClipPtr& clip, float volume);
  static void PlayMusic(Engine::AudioPlayer& player, const Engine::ClipPtr& clip, float volume);
  static void SetMusicVolume(float volume);

  // Fades the player's volume linearly from where it is to 0 over one second, stops it, then
  // reports once and completes. Nothing starts until the stream is subscribed; a player that is
  // destroyed meanwhile ends the fade at once.
  static Reactivex::Observable<Reactivex::Unit> StopMusic();
  static Reactivex::Observable<Reactivex::Unit> StopMusic(
      const std::shared_ptr<Engine::AudioPlayer>& player);

  // The two players, for screens that need to look at them and for tests.
  static const std::shared_ptr<Engine::AudioPlayer>& EffectsPlayer();
  static const std::shared_ptr<Engine::AudioPlayer>& MusicPlayer();

  // Forgets the players so the next use makes new ones on the then current device; what they
  // were playing stops. For tests, which simulate a new start this way.
  static void Reset();
};

}  // namespace Morvane::Sounds
