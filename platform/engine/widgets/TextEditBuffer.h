#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// The editing state of a text field, without any drawing or input routing: the text, the caret
// and the selection (byte offsets on character boundaries), and the input method's uncommitted
// composition. Insertions obey the field's rules: one line (line breaks become spaces), digits
// only, and a limit on the number of characters.
class TextEditBuffer {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the text; the caret goes to the end and any selection or composition is dropped.
  // The text is taken as it is, without the field's rules, so code can show stored text whole.
  void SetText(std::string text);

  size_t Caret() const { return caret_; }
  size_t Anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  // The selected range as (start, end), start <= end.
  std::pair<size_t, size_t> Selection() const;
  std::string SelectedText() const;
  // Moves the caret; with `extend` the selection grows from its anchor, else it collapses.
  void SetCaret(size_t index, bool extend);
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  // The start and end of the caret's line (the text's own line breaks).
  void MoveLineStart(bool extend);
  void MoveLineEnd(bool extend);
  void SelectAll();

  // Replaces the selection with `text` after applying the rules. False when nothing changed.
  bool Insert(std::string_view text);
  bool Backspace();
  bool DeleteForward();

  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  bool MultiLine() const { return multiLine_; }
  void SetDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }
  // 0: no limit. Counted in characters.
  void SetCharacterLimit(size_t limit) { limit_ = limit; }

  // The composition an input method shows at the caret before committing it; the cursor is in
  // characters from its start.
  void SetComposition(std::string text, int cursor);
  const std::string& Composition() const { return composition_; }
  int CompositionCursor() const { return compositionCursor_; }

 private:
  std::string Filter(std::string_view text) const;
  bool EraseSelection();

  std::string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
  bool multiLine_ = false;
  bool digitsOnly_ = false;
  size_t limit_ = 0;
  std::string composition_;
  int compositionCursor_ = 0;
};

}  // namespace Engine
