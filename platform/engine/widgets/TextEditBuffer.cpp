/*
 * Edits UTF-8 text through a caret and an anchor, with the selection being the span between them.
 * Caret moves go through SetCaret, while insertions pass through Filter before they replace the
 * selection. The composition is stored beside the text and joins it only if the caller inserts it.
 */
#include "platform/engine/widgets/TextEditBuffer.h"

#include <algorithm>

#include "platform/engine/widgets/Utf8.h"

namespace Engine {

void TextEditBuffer::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = anchor_ = text_.size();
  composition_.clear();
  compositionCursor_ = 0;
}

std::pair<size_t, size_t> TextEditBuffer::Selection() const {
  // The anchor lies after the caret when the selection was made leftwards.
  return {std::min(caret_, anchor_), std::max(caret_, anchor_)};
}

std::string TextEditBuffer::SelectedText() const {
  auto [start, end] = Selection();
  return text_.substr(start, end - start);
}

void TextEditBuffer::SetCaret(size_t index, bool extend) {
  caret_ = Utf8::Snap(text_, index);
  if (!extend) anchor_ = caret_;
}

void TextEditBuffer::MoveLeft(bool extend) {
  // Without shift, a selection collapses to its start rather than moving one further.
  if (!extend && HasSelection()) return SetCaret(Selection().first, false);
  SetCaret(Utf8::Previous(text_, caret_), extend);
}

void TextEditBuffer::MoveRight(bool extend) {
  if (!extend && HasSelection()) return SetCaret(Selection().second, false);
  SetCaret(Utf8::Next(text_, caret_), extend);
}

void TextEditBuffer::MoveLineStart(bool extend) {
  // The search starts before the caret so that a break right at the caret, which ends this line,
  // is not taken for its start. In "ab\ncd", caret 2 goes to 0 and caret 4 to 3. At 0 the
  // subtraction would wrap around.
  size_t lineStart = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
  SetCaret(lineStart == std::string::npos ? 0 : lineStart + 1, extend);
}

void TextEditBuffer::MoveLineEnd(bool extend) {
  size_t lineEnd = text_.find('\n', caret_);
  SetCaret(lineEnd == std::string::npos ? text_.size() : lineEnd, extend);
}

void TextEditBuffer::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

std::string TextEditBuffer::Filter(std::string_view text) const {
  std::string kept;
  for (char c : text) {
    // Testing single bytes is enough, because no byte of a multi-byte UTF-8 character equals an
    // ASCII one. Dropping the carriage return makes "\r\n" count as one break.
    if (c == '\r') continue;
    if (c == '\n' && !multiLine_) c = ' ';
    if (digitsOnly_ && (c < '0' || c > '9')) continue;
    kept += c;
  }
  if (limit_ == 0) return kept;
  auto [start, end] = Selection();
  // Selected characters are about to be replaced, so they free their room: with a limit of 5 and 2
  // of 5 characters selected, 2 may come in.
  size_t remaining =
      Utf8::Length(text_) - Utf8::Length(std::string_view(text_).substr(start, end - start));
  // Text set by SetText may already exceed the limit; the test keeps the unsigned subtraction from
  // wrapping.
  size_t room = remaining >= limit_ ? 0 : limit_ - remaining;
  return kept.substr(0, Utf8::OffsetOf(kept, room));
}

bool TextEditBuffer::EraseSelection() {
  if (!HasSelection()) return false;
  auto [start, end] = Selection();
  text_.erase(start, end - start);
  caret_ = anchor_ = start;
  return true;
}

bool TextEditBuffer::Insert(std::string_view text) {
  std::string kept = Filter(text);
  // Returning before the erase keeps the selection when the rules reject everything, such as a
  // letter in a digits-only field.
  if (kept.empty()) return false;
  EraseSelection();
  text_.insert(caret_, kept);
  caret_ = anchor_ = caret_ + kept.size();
  return true;
}

bool TextEditBuffer::Backspace() {
  // With a selection, the key removes just that and no further character.
  if (EraseSelection()) return true;
  if (caret_ == 0) return false;
  size_t from = Utf8::Previous(text_, caret_);
  text_.erase(from, caret_ - from);
  caret_ = anchor_ = from;
  return true;
}

bool TextEditBuffer::DeleteForward() {
  if (EraseSelection()) return true;
  if (caret_ >= text_.size()) return false;
  text_.erase(caret_, Utf8::Next(text_, caret_) - caret_);
  return true;
}

void TextEditBuffer::SetComposition(std::string text, int cursor) {
  composition_ = std::move(text);
  // The cursor counts characters, not bytes, and is held between 0 and the composition's length.
  compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(Utf8::Length(composition_)));
}

}  // namespace Engine
