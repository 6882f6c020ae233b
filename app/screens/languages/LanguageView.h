#pragma once

#include <functional>

#include "app/meta/shared/TextButton.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Languages {

// The language screen: one button per supported language, in the settings' order, each showing
// the language's own name. Choosing one switches the app to it (relabelling the open screens)
// and goes back to the settings screen; so does the back button, without a change.
class LanguageView : public Engine::Component {
 public:
  using ButtonTemplate = std::function<Meta::Shared::TextButton&(Engine::Node& container)>;

  // Layout-set fields.
  Engine::Button* backButton = nullptr;
  ButtonTemplate languageButtonTemplate;
  Engine::Node* languageContainer = nullptr;
  // Where both ways out lead; the scene sets the settings screen.
  std::function<void()> openSettings;

 protected:
  void OnCreate() override;
};

}  // namespace Application::Core::View::Screens::Languages
