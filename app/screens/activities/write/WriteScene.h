#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Activities::Write {

// A page to write thoughts down on; they join today's notes.
class WriteScene {
 public:
  static constexpr const char* kName = "WriteScene";
  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Activities::Write
