#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Privacy {

// The layout of "DeleteDataScene": the back arrow, the title, what goes, the word to type, the
// field and the delete button.
class DeleteDataScene {
 public:
  static constexpr const char* kName = "DeleteDataScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Privacy
