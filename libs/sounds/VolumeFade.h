#pragma once

#include <memory>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/audio/AudioPlayer.h"

namespace Morvane::Sounds {

// Linear fades of a player's volume, stepped once per frame: music that comes in gently, and
// the fade that ends music. Nothing starts until the stream is subscribed; the fade begins at the
// volume the player has then. Each stream reports once when the fade is done and completes.
// The player is held weakly: if it goes away, the stream completes without reporting.
class VolumeFade {
 public:
  static Reactivex::Observable<Reactivex::Unit> To(
      const std::shared_ptr<Engine::AudioPlayer>& player, float volume, double seconds);
  // Fades to 0, then stops the player.
  static Reactivex::Observable<Reactivex::Unit> ToSilenceThenStop(
      const std::shared_ptr<Engine::AudioPlayer>& player, double seconds);
};

}  // namespace Morvane::Sounds
