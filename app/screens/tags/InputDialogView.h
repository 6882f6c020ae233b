#pragma once

#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"
#include "platform/engine/widgets/TextInput.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Tags {

// A small modal card that asks for one line of text: a field with a placeholder, a hint line
// under it, and a negative and a positive button. It only collects the text; the screen that
// opened it decides what the text means and when the dialog goes away.
class InputDialogView : public Engine::Component {
 public:
  // Builds a hidden dialog over the whole of `parent` (the dialog template).
  static InputDialogView& Create(Engine::Node& parent);

  // Template fields.
  Engine::TextInput* textInput = nullptr;
  Engine::Button* positiveButton = nullptr;
  Engine::Button* negativeButton = nullptr;
  Engine::Label* positiveText = nullptr;
  Engine::Label* negativeText = nullptr;
  // A short line under the field, shown only after SetHint.
  Engine::Label* hintText = nullptr;

  // Sets the placeholder and the two button labels, shows the dialog and focuses the field.
  void Show(const std::string& placeholder, const std::string& positive,
            const std::string& negative);
  // Destroys the dialog.
  void Hide();
  // Shows `hint` under the field (an empty hint hides the line) and focuses the field again.
  void SetHint(const std::string& hint);

  // The field's text at the next press of the positive button, then completion.
  Morvane::Reactivex::Observable<std::string> OnPositive() const;
  // The next press of the negative button, then completion.
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnNegative() const;
};

}  // namespace Application::Core::View::Screens::Tags
