#pragma once

#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Activities {

// Silences the app's own music while its screen shows, for screens whose sound is the point
// (rain, a bowl, a chant, an instrument); the music goes on where it paused once they are left.
// The user's music switch is left as it is.
class MusicPause : public Engine::Component {
 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace Application::Core::View::Screens::Activities
