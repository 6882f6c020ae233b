#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Journal {

// The layout of "JournalScene": the title with the share button, then a scrolling column with
// today's check-in button, the week strip, the month calendar and the privacy and share cards;
// the dock at the bottom. Day cells are named by their date ("2026-03-15").
class JournalScene {
 public:
  static constexpr const char* kName = "JournalScene";

  static void Build(Engine::Node& root);
  static void Register();
};

}  // namespace Application::Core::View::Screens::Journal
