#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Learnings {

// The quote screen: the quote on a card, close and share. Sharing sends a picture of the screen.
class QuoteView : public Engine::Component {
 public:
  Engine::Button* closeButton = nullptr;
  Engine::Button* shareButton = nullptr;
  Engine::Label* message = nullptr;

  std::string text;
  std::function<void()> back;
  std::function<void(std::optional<std::string> text, const std::string& type)> share;

 protected:
  void OnShow() override;
};

// The game screen: the game's title, a play button that does nothing yet, close and share.
class GameView : public Engine::Component {
 public:
  Engine::Button* playButton = nullptr;
  Engine::Button* closeButton = nullptr;
  Engine::Button* shareButton = nullptr;
  Engine::Label* title = nullptr;

  std::string gameTitle;
  std::function<void()> back;
  std::function<void(std::optional<std::string> text, const std::string& type)> share;

 protected:
  void OnShow() override;
};

// The news screen: what is new in this version, close, and a button to tell us what the person
// thinks.
class NewsView : public Engine::Component {
 public:
  Engine::Button* closeButton = nullptr;
  Engine::Button* feedbackButton = nullptr;

  std::function<void()> back;
  std::function<void()> feedback;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Learnings
