/*
 * Feeds text events, keys and the clipboard into the edit buffer and tells subscribers what came
 * of it. Edits that the buffer reports as changes go through Edited, which emits the text, while
 * navigation only restarts the caret's blinking. OnFocus and OnBlur show and hide the input method
 * along with the focused state. The displayed string can differ from the stored one, through dots
 * and the composition, so ToDisplay and FromDisplay convert byte offsets between the two.
 */
#include "platform/engine/widgets/TextInput.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/engine/widgets/TextInputMethod.h"
#include "platform/engine/widgets/Utf8.h"

namespace Engine {

namespace {

constexpr std::string_view kDot = "\xE2\x80\xA2";  // U+2022, three bytes
constexpr float kBlinkPeriod = 1.0f;

}  // namespace

TextInput::TextInput(std::string placeholder, bool multiLine)
    : placeholder_(std::move(placeholder)) {
  buffer_.SetMultiLine(multiLine);
}

void TextInput::SetText(std::string text) {
  // Setting the same text again emits nothing and leaves the caret and selection where they are.
  if (text == buffer_.Text()) return;
  SetTextWithoutNotify(std::move(text));
  changed_.OnNext(buffer_.Text());
}

void TextInput::SetTextWithoutNotify(std::string text) {
  buffer_.SetText(std::move(text));
  // The old scroll offset belonged to the previous text.
  scroll_ = {0, 0};
  Invalidate();
}

void TextInput::SetPlaceholder(std::string placeholder) {
  placeholder_ = std::move(placeholder);
  Invalidate();
}

void TextInput::SetMultiLine(bool multiLine) {
  buffer_.SetMultiLine(multiLine);
  Invalidate();
}

void TextInput::SetMasked(bool masked) {
  masked_ = masked;
  Invalidate();
}

void TextInput::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // A focused field loses the focus here, which also emits OnEndEdit.
  if (!interactable) Blur();
  Invalidate();
}

void TextInput::SetTextStyle(Theme::TextStyle style) {
  style_ = style;
  Invalidate();
}

void TextInput::SetPadding(float padding) {
  padding_ = padding;
  Invalidate();
}

void TextInput::Focus() {
  if (Stage* stage = Stage::Current()) stage->Input().Focus(this);
}

void TextInput::Blur() {
  if (!focused_) return;
  Stage* stage = Stage::Current();
  // The stage's input is told while it still holds this field as focused; otherwise, as when there
  // is no stage, OnBlur is called directly so the field still leaves its focused state.
  if (stage && stage->Input().Focused() == this)
    stage->Input().Focus(nullptr);
  else
    OnBlur();
}

void TextInput::Select(size_t start, size_t end) {
  // The start becomes the anchor and the end the caret, so a start after the end selects
  // backwards.
  buffer_.SetCaret(start, false);
  buffer_.SetCaret(end, true);
  ShowCaret();
}

void TextInput::OnFocus() {
  focused_ = true;
  buffer_.SetCaret(buffer_.Text().size(), false);
  TextInputMethod::Current().Show(GetNode().CanvasBounds());
  ShowCaret();
}

void TextInput::OnBlur() {
  // Makes a repeated call harmless: OnEndEdit is emitted once for each time the field was focused.
  if (!focused_) return;
  // Cleared before the emission below, so a subscriber that calls Blur returns at once.
  focused_ = false;
  TextInputMethod::Current().Hide();
  // An uncommitted composition is discarded, not inserted, and the selection then collapses to the
  // caret.
  buffer_.SetComposition("", 0);
  buffer_.SetCaret(buffer_.Caret(), false);
  Invalidate();
  endEdit_.OnNext(buffer_.Text());
}

void TextInput::OnHide() { Blur(); }

void TextInput::ShowCaret() {
  // Restarting the period keeps the caret visible for the half second after each edit or move.
  blink_ = 0;
  caretOn_ = true;
  Invalidate();
}

void TextInput::Update(float deltaTime) {
  if (!focused_) return;
  // The remainder carries over, so 0.9 plus 0.3 gives 0.2 and the caret is on. A redraw is asked
  // for only when the caret flips, not every frame.
  blink_ = std::fmod(blink_ + deltaTime, kBlinkPeriod);
  bool on = blink_ < kBlinkPeriod / 2;
  if (on == caretOn_) return;
  caretOn_ = on;
  Invalidate();
}

void TextInput::Edited() {
  ShowCaret();
  changed_.OnNext(buffer_.Text());
}

void TextInput::OnTextInput(std::string_view text) {
  if (!interactable_) return;
  // The arriving text takes the place of the composition, which would otherwise still be shown
  // beside it. It is cleared even if the rules then reject the text.
  buffer_.SetComposition("", 0);
  if (buffer_.Insert(text))
    Edited();
  else
    ShowCaret();
}

void TextInput::OnTextEditing(std::string_view text, int cursor) {
  if (!interactable_) return;
  // Only the display changes here; the stored text does not, so nothing is emitted.
  buffer_.SetComposition(std::string(text), cursor);
  ShowCaret();
}

bool TextInput::OnKey(Key key) {
  if (!interactable_) return false;
  // Navigation comes first because it never changes the text; a key that neither method knows
  // returns false.
  if (Navigate(key)) {
    ShowCaret();
    return true;
  }
  return Edit(key);
}

bool TextInput::Navigate(Key key) {
  bool multi = buffer_.MultiLine();
  switch (key) {
    case Key::Left: buffer_.MoveLeft(false); return true;
    case Key::Right: buffer_.MoveRight(false); return true;
    case Key::SelectLeft: buffer_.MoveLeft(true); return true;
    case Key::SelectRight: buffer_.MoveRight(true); return true;
    case Key::Home: buffer_.MoveLineStart(false); return true;
    case Key::End: buffer_.MoveLineEnd(false); return true;
    case Key::SelectHome: buffer_.MoveLineStart(true); return true;
    case Key::SelectEnd: buffer_.MoveLineEnd(true); return true;
    case Key::SelectAll: buffer_.SelectAll(); return true;
    // In one line, up and down are left to the screen (a list may move its focus).
    case Key::Up:
      if (multi) MoveVertically(-1, false);
      return multi;
    case Key::Down:
      if (multi) MoveVertically(1, false);
      return multi;
    case Key::SelectUp:
      if (multi) MoveVertically(-1, true);
      return multi;
    case Key::SelectDown:
      if (multi) MoveVertically(1, true);
      return multi;
    default: return false;
  }
}

bool TextInput::Edit(Key key) {
  bool changed = false;
  switch (key) {
    case Key::Backspace: changed = buffer_.Backspace(); break;
    case Key::Delete: changed = buffer_.DeleteForward(); break;
    case Key::Copy:
    case Key::Cut:
      // A masked field never puts its secret on the clipboard.
      if (masked_ || !buffer_.HasSelection()) return true;
      Clipboard::Current().SetText(buffer_.SelectedText());
      // There is a selection at this point, so Backspace removes exactly what was copied.
      if (key == Key::Cut) changed = buffer_.Backspace();
      break;
    // Pasted text obeys the same rules as typed text, since it too goes through Insert.
    case Key::Paste: changed = buffer_.Insert(Clipboard::Current().GetText()); break;
    case Key::Enter:
      if (buffer_.MultiLine()) {
        changed = buffer_.Insert("\n");
        break;
      }
      // Subscribers get OnSubmit before the OnEndEdit that Blur raises.
      submit_.OnNext(buffer_.Text());
      Blur();
      return true;
    default: return false;
  }
  // A key that changed nothing, such as Backspace at the very start, still counts as handled and
  // shows the caret.
  if (changed)
    Edited();
  else
    ShowCaret();
  return true;
}

std::string TextInput::DisplayText() const {
  const std::string& text = buffer_.Text();
  const std::string& composition = buffer_.Composition();
  size_t caret = buffer_.Caret();
  if (!masked_) return text.substr(0, caret) + composition + text.substr(caret);
  std::string dots;
  // The dots are all alike, so only the total matters, not where the composition stands among
  // them.
  size_t count = Utf8::Length(text) + Utf8::Length(composition);
  for (size_t i = 0; i < count; ++i) dots += kDot;
  return dots;
}

// Offsets after the caret move along by the size of the composition, while the caret itself maps
// to the point before it. With "abcd", caret 2 and composition "xy", 2 stays 2 and 3 becomes 5;
// masked, 3 becomes 9 + 6 = 15.
size_t TextInput::ToDisplay(size_t textIndex) const {
  std::string_view text = buffer_.Text();
  size_t shown = masked_ ? Utf8::Length(text.substr(0, textIndex)) * kDot.size() : textIndex;
  if (textIndex <= buffer_.Caret()) return shown;
  std::string_view composition = buffer_.Composition();
  return shown + (masked_ ? Utf8::Length(composition) * kDot.size() : composition.size());
}

size_t TextInput::FromDisplay(size_t displayIndex) const {
  size_t caretShown = ToDisplay(buffer_.Caret());
  std::string_view composition = buffer_.Composition();
  size_t compositionSize = masked_ ? Utf8::Length(composition) * kDot.size() : composition.size();
  // A point inside the composition has no place in the stored text, so it maps to the caret:
  // display offset 3 in "abxycd" gives 2.
  if (displayIndex > caretShown && displayIndex < caretShown + compositionSize)
    return buffer_.Caret();
  if (displayIndex >= caretShown + compositionSize && displayIndex > caretShown)
    displayIndex -= compositionSize;
  if (!masked_) return displayIndex;
  // Each dot stands for one character, whatever its size in bytes. Masked offset 15 loses the
  // composition's 6 above, and 9 / 3 gives the third character; the division also rounds down an
  // offset within a dot.
  return Utf8::OffsetOf(buffer_.Text(), displayIndex / kDot.size());
}

size_t TextInput::CaretDisplayIndex() const {
  std::string_view composition = buffer_.Composition();
  // The input method counts its cursor in characters: after the "é" of "éa" it is 1, which is 2
  // bytes in plain text but 3 as a dot.
  size_t within = Utf8::OffsetOf(composition, static_cast<size_t>(buffer_.CompositionCursor()));
  if (masked_) within = static_cast<size_t>(buffer_.CompositionCursor()) * kDot.size();
  return ToDisplay(buffer_.Caret()) + within;
}

}  // namespace Engine
