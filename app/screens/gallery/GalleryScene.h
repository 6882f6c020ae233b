#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Gallery {

// The developer scene "Gallery": every element and design token on one screen (type scale,
// palette, icons, buttons, typing, dragging, a chart card and the dock), for looking at the look
// and for engine tests and scripts to drive.
class GalleryScene {
 public:
  static constexpr const char* kName = "Gallery";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Gallery
