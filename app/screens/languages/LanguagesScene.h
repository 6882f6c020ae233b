#pragma once

namespace Engine {
class Node;
}

namespace Application::Meta::Shared {
class TextButton;
}

namespace Application::Core::View::Screens::Languages {

// The layout of "LanguagesScene": a back arrow, the screen title, and a column of language rows
// below it. Each row is named after its language ("Spanish"), so scripts can tap it.
class LanguagesScene {
 public:
  static constexpr const char* kName = "LanguagesScene";

  static void Build(Engine::Node& root);
  static void Register();
  // One language row (the button template): a Surface card with a caption and an icon.
  static Meta::Shared::TextButton& BuildLanguageButton(Engine::Node& container);
};

}  // namespace Application::Core::View::Screens::Languages
