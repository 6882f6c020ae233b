#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Splash {

// The layout of "SplashScene": the wave mark above the Tidewell wordmark, centred on the
// background; the two fade together as the logo.
class SplashScene {
 public:
  static constexpr const char* kName = "SplashScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Splash
