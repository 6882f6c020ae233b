#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/TextInput.h"

namespace Application::Core::View::Screens::Privacy {

// The second question before everything is deleted: the screen shows a word, and the delete
// button acts only once that word is typed, so no stray tap can erase a person's journal.
class DeleteDataView : public Engine::Component {
 public:
  // Template fields.
  Engine::Button* backButton = nullptr;
  Engine::TextInput* wordInput = nullptr;
  Engine::Button* deleteButton = nullptr;

  std::string word;
  // Collaborators, set by the scene (tests set their own).
  std::function<bool()> erase;
  std::function<void()> welcome;
  std::function<void()> failed;
  std::function<void()> back;

  // Whether the typed text is the word (spaces around it and letter case do not count).
  bool IsConfirmed() const;

 protected:
  void OnShow() override;

 private:
  void Delete();
};

}  // namespace Application::Core::View::Screens::Privacy
