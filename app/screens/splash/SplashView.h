#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Splash {

// The splash screen: the logo fades in when the screen is shown and fades out when the start-up
// sends the hide signal. The signal is class-wide and not replayed, so a splash shown after it
// was sent keeps its logo visible.
class SplashView : public Engine::Component {
 public:
  static constexpr double kFadeSeconds = 1.0;

  // The object that fades; set by the layout.
  Engine::Node* logo = nullptr;

  // Sends the hide signal; reports once after the fade-out's length.
  static Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> Hide();

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Splash
