#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Application::Core::View::Screens::Gallery {

// The gallery's screen component: counts taps on its buttons and reports the latest in the
// status line, so a person or a script can see that a tap arrived exactly once.
class GalleryView : public Engine::Component {
 public:
  Engine::Button* primaryButton = nullptr;
  Engine::Button* secondaryButton = nullptr;
  Engine::Button* textButton = nullptr;
  Engine::Label* status = nullptr;

  int Taps() const { return taps_; }

 protected:
  void OnShow() override;

 private:
  void Tapped(const std::string& name);

  int taps_ = 0;
};

}  // namespace Application::Core::View::Screens::Gallery
