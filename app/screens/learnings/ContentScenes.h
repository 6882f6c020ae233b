#pragma once

#include <string>

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Learnings {

// The layouts of the item screens ("QuoteScene", "StoryScene", "GameScene"), which read their
// item from the navigation, and of the news, quotes list and forum screens.
class ContentScenes {
 public:
  static void BuildQuote(Engine::Node& root);
  static void BuildStory(Engine::Node& root);
  static void BuildGame(Engine::Node& root);
  static void BuildNews(Engine::Node& root);
  static void BuildQuotes(Engine::Node& root);
  static void BuildForum(Engine::Node& root);

  // The feedback button of the news screen: the feedback mail, as from settings.
  static void SendFeedback();

  // Registers the learnings, catalogue and every screen above.
  static void Register();

  // The text a story page shows when its narration cannot be had: the built-in narration of a
  // page that the build could not make is said to be missing, anything else is "Fail".
  static std::string FailText(const std::string& storyId, int page);
};

}  // namespace Application::Core::View::Screens::Learnings
