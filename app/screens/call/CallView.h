#pragma once

#include "app/domain/contacts/Contact.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Call {

// The call screen: three slots, each a trusted contact (call, delete) or an empty place that opens
// the contact picker, rebuilt from the stored contacts every time the screen is shown; under them
// the way to the crisis lines.
class CallView : public Engine::Component {
 public:
  static constexpr int kSlots = 3;

  // Template fields: the slot container and the two slot templates (built by the scene's
  // functions, one per slot).
  Engine::Node* slots = nullptr;
  Engine::Button* backButton = nullptr;
  Engine::Button* helpButton = nullptr;
  void (*fillTemplate)(Engine::Node& slot) = nullptr;
  void (*emptyTemplate)(Engine::Node& slot) = nullptr;

  void BuildSlots();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void AskToDelete(const Domain::Contacts::Contact& contact);
};

}  // namespace Application::Core::View::Screens::Call
