#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Contacts {

// The layout of "ContactsScene": a back arrow and the title, the description, the search field,
// "Add someone by hand", and the recycling list of cells; the hand-entry card takes the list's
// place when it is open.
class ContactsScene {
 public:
  static constexpr const char* kName = "ContactsScene";
  static constexpr float kCellHeight = 176;

  static void Build(Engine::Node& root);
  static void Register();
  static Engine::Node& BuildCell(Engine::Node& content);
};

}  // namespace Application::Core::View::Screens::Contacts
