#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Settings {

// "Version 1.2.3" under the last card. The language screen rebuilds this screen when it
// returns, so the text is set once, when the component is created.
class VersionView : public Engine::Component {
 public:
  // Template field.
  Engine::Label* _text = nullptr;

 protected:
  void OnCreate() override;
};

}  // namespace Application::Core::View::Screens::Settings
