/*
 * Keeps the typed text and mirrors it into a label that the layout supplies and that may be null.
 * Text input and Backspace change the string and then call Show, while a focus change only asks
 * for a redraw, since focus shows in the border colour that Draw picks.
 */
#include "app/screens/gallery/GalleryTypingField.h"

#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Painter.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Gallery {

namespace Theme = Engine::Theme;

void GalleryTypingField::OnFocus() {
  focused_ = true;
  Invalidate();
}

void GalleryTypingField::OnBlur() {
  focused_ = false;
  Invalidate();
}

void GalleryTypingField::OnTextInput(std::string_view input) {
  typed_ += input;
  Show();
}

bool GalleryTypingField::OnKey(Engine::Key key) {
  if (key != Engine::Key::Backspace) return false;
  // Erase one UTF-8 character: drop continuation bytes, then the lead byte.
  while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80)
    typed_.pop_back();
  // With "é" (C3 A9) the loop drops A9 and this drops C3. On empty text neither runs, yet the key
  // still counts as handled.
  if (!typed_.empty()) typed_.pop_back();
  Show();
  return true;
}

void GalleryTypingField::Show() {
  if (!text) return;
  text->SetText(typed_.empty() ? kPlaceholder : typed_);
  text->SetColor(typed_.empty() ? Theme::InkFaint : Theme::Ink);
}

void GalleryTypingField::Draw(Engine::Painter& painter) {
  Engine::Rect rect = GetNode().LocalRect();
  painter.FillRect(rect, Theme::Surface, Theme::Radius::Input);
  painter.StrokeRect(rect, focused_ ? Theme::Tide : Theme::Border, Theme::BorderWidth,
                     Theme::Radius::Input);
}

}  // namespace Application::Core::View::Screens::Gallery
