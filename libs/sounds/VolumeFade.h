#pragma once

#include <memory>

#include "libs/reactivex/Observable.h"
#include "libs/reactivex/Unit.h"
#include "platform/engine/audio/AudioPlayer.h"

namespace Morvane::Sounds {

// The fade that ends music: a linear tween of a player's volume down to 0, then a stop.
class VolumeFade {
 public:
  // Starts at subscription from the volume the player has then; reports once after the stop.
  // Holds the player weakly: if it goes away, the stream completes without reporting.
  static Reactivex::Observable<Reactivex::Unit> ToSilenceThenStop(
      const std::shared_ptr<Engine::AudioPlayer>& player, double seconds);
};

}  // namespace Morvane::Sounds
