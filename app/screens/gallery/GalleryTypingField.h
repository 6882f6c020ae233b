#pragma once

#include <string>

#include "platform/engine/Element.h"

namespace Engine {
class Label;
}

namespace Application::Core::View::Screens::Gallery {

// A bare typing box for the gallery: tap to focus, type, Backspace to erase. It shows that text
// and keys reach a focused element through the engine's input path; the real text field with a
// cursor and selection is the TextInput widget.
class GalleryTypingField : public Engine::Element {
 public:
  static constexpr const char* kPlaceholder = "Tap here and type";

  Engine::Label* text = nullptr;  // set by the layout

  const std::string& Typed() const { return typed_; }
  bool AcceptsPointer() const override { return true; }
  bool AcceptsFocus() const override { return true; }
  void OnFocus() override;
  void OnBlur() override;
  void OnTextInput(std::string_view input) override;
  bool OnKey(Engine::Key key) override;
  void Draw(Engine::Painter& painter) override;

 private:
  void Show();

  std::string typed_;
  bool focused_ = false;
};

}  // namespace Application::Core::View::Screens::Gallery
