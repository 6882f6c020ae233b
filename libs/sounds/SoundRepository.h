#pragma once

namespace Morvane::Sounds {

// The user's two sound switches, "music" and "sound", kept in the preferences (both on until
// the user turns them off). Reading and writing only: SoundService applies them to its players.
class SoundRepository {
 public:
  static bool IsMusicEnabled();
  static bool IsSoundEnabled();
  static void SetMusicEnabled(bool value);
  static void SetSoundEnabled(bool value);
};

}  // namespace Morvane::Sounds
