#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Element.h"

namespace Morvane::Dialogs {

// The modal part of one alert, on its root node "Dialog": it turns the first button press into
// the answer and closes the alert, and while the alert is up it holds the input focus so the back
// key and typing do not reach the screen beneath. It draws nothing; the backdrop is a panel on the
// same node.
class DialogView : public Engine::Element {
 public:
  using AnswerFn = std::function<void(const std::string& pressed)>;

  explicit DialogView(AnswerFn onAnswer) : onAnswer_(std::move(onAnswer)) {}

  // Makes `button` answer with `text`.
  void Bind(Engine::Button& button, std::string text);
  // Takes the input focus from whatever had it.
  void TakeFocus();
  bool IsAnswered() const { return answered_; }

  bool AcceptsFocus() const override { return true; }
  // A modal alert is left only through its buttons, so Back is used up here.
  bool OnKey(Engine::Key key) override { return key == Engine::Key::Back; }

 private:
  void Answer(const std::string& text);

  AnswerFn onAnswer_;
  bool answered_ = false;
};

}  // namespace Morvane::Dialogs
