#pragma once

#include <optional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/widgets/TextInput.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Card {

// The communication card: a short message for the people around, written in the field and shown
// on a note card (the default message while the field is empty); send shares the card alone as a
// picture. The field's text is stored under "card" when the screen is left, also when empty; when
// the store refuses it the person is told and the screen stays, with their words still on it.
class CardView : public Engine::Component {
 public:
  static constexpr const char* kStorageKey = "card";

  Engine::Button* sendButton = nullptr;
  Engine::Button* backButton = nullptr;
  Engine::TextInput* textInput = nullptr;
  Engine::Label* cardText = nullptr;
  Engine::Node* cardTransform = nullptr;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void ShowCard();
  // Stores the field unless it is stored already; false (and the person told) when it could not.
  bool Save();
  std::string shown_;
  // The text as the store holds it, so leaving does not write it twice.
  std::optional<std::string> stored_;
  int leaveGuard_ = 0;
  bool started_ = false;
};

// The share screen the periodic prompt opens: close goes back, share shares the app.
class ShareView : public Engine::Component {
 public:
  Engine::Button* closeButton = nullptr;
  Engine::Button* shareButton = nullptr;

 protected:
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Card
