#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Button;
class Label;
class Node;
}  // namespace Engine

namespace Application::Core::View::Screens::Gallery {

// The overlay corner of the gallery: buttons that open a two-button dialog with English-length
// or Spanish-length texts and that show the loading indicator for two seconds, so both can be
// looked at and driven by scripts. The dialog's answer goes to the status line.
class GalleryOverlays : public Engine::Component {
 public:
  static constexpr float kLoaderSeconds = 2;

  Engine::Button* dialogButton = nullptr;
  Engine::Button* dialogEsButton = nullptr;
  Engine::Button* loaderButton = nullptr;
  Engine::Label* status = nullptr;

  // Adds the buttons to the right of the gallery's title.
  static void Build(Engine::Node& view, Engine::Label* status);

 protected:
  void OnShow() override;

 private:
  void AskDialog(bool spanish);
  void ShowLoader();
};

}  // namespace Application::Core::View::Screens::Gallery
