#pragma once

#include <memory>
#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Subject.h"
#include "platform/engine/Element.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/TextEditBuffer.h"

typedef struct _PangoLayout PangoLayout;

namespace Engine {

// A text field, one line or several: a Surface box with a border that turns Tide while focused,
// Body text, a faint placeholder while empty, a blinking caret and a selection. A tap focuses it
// and puts the caret under the finger; typing arrives as text events from the platform's keyboard
// (SDL text input, or a script's `type`), and an input method's uncommitted composition is shown
// underlined at the caret. Keys: arrows (Shift selects), Home/End, Backspace/Delete, select-all,
// copy, cut and paste through the Clipboard seam. Enter adds a line break in a multi-line field
// and submits a one-line field.
//
// Streams (hot, no replay): OnValueChanged on every change by the person or by SetText (never by
// SetTextWithoutNotify), OnSubmit on Enter in a one-line field, OnEndEdit when the field loses the
// focus. A masked field (passcodes) shows dots and never copies to the clipboard.
class TextInput : public Element {
 public:
  using Observable = Morvane::Reactivex::Observable<std::string>;

  TextInput() = default;
  explicit TextInput(std::string placeholder, bool multiLine = false);

  const std::string& Text() const { return buffer_.Text(); }
  void SetText(std::string text);
  // Shows `text` without raising OnValueChanged: for filling a field from stored data.
  void SetTextWithoutNotify(std::string text);
  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string placeholder);
  void SetMultiLine(bool multiLine);
  bool MultiLine() const { return buffer_.MultiLine(); }
  void SetDigitsOnly(bool digitsOnly) { buffer_.SetDigitsOnly(digitsOnly); }
  void SetCharacterLimit(size_t limit) { buffer_.SetCharacterLimit(limit); }
  void SetMasked(bool masked);
  void SetInteractable(bool interactable);
  bool Interactable() const { return interactable_; }
  void SetTextStyle(Theme::TextStyle style);
  void SetPadding(float padding);

  // Takes the keyboard focus (the caret goes to the end); Blur gives it up.
  void Focus();
  void Blur();
  bool IsFocused() const { return focused_; }
  const TextEditBuffer& Buffer() const { return buffer_; }
  // Selects from `start` to `end` (byte offsets).
  void Select(size_t start, size_t end);

  Observable OnValueChanged() const { return changed_.AsObservable(); }
  Observable OnSubmit() const { return submit_.AsObservable(); }
  Observable OnEndEdit() const { return endEdit_.AsObservable(); }

  bool AcceptsPointer() const override { return interactable_; }
  bool IsControl() const override { return true; }
  bool AcceptsFocus() const override { return interactable_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnFocus() override;
  void OnBlur() override;
  void OnTextInput(std::string_view text) override;
  void OnTextEditing(std::string_view text, int cursor) override;
  bool OnKey(Key key) override;
  void Draw(Painter& painter) override;
  const std::string* ShownText() const override { return &buffer_.Text(); }

 protected:
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  struct LayoutDeleter {
    void operator()(PangoLayout* layout) const;
  };
  using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

  bool Navigate(Key key);
  bool Edit(Key key);
  void Edited();
  void ShowCaret();
  // What is drawn: the text (or dots) with the composition at the caret.
  std::string DisplayText() const;
  size_t ToDisplay(size_t textIndex) const;
  size_t FromDisplay(size_t displayIndex) const;
  size_t CaretDisplayIndex() const;
  // The laid-out text (the placeholder while empty), rebuilt only when what it shows changed.
  PangoLayout* Layout() const;
  bool ShowsPlaceholder() const { return buffer_.Text().empty() && buffer_.Composition().empty(); }
  Rect Inner() const;
  // Where the layout's origin sits in local space, scrolled so the caret stays in view.
  Vec2 LayoutOrigin(PangoLayout* layout);
  void MoveVertically(int lines, bool extend);
  void DrawSelection(Painter& painter, PangoLayout* layout, Vec2 origin) const;

  TextEditBuffer buffer_;
  std::string placeholder_;
  Theme::TextStyle style_ = Theme::Body;
  float padding_ = 36;
  bool masked_ = false;
  bool interactable_ = true;
  bool focused_ = false;
  float blink_ = 0;
  bool caretOn_ = true;
  Vec2 scroll_;
  mutable LayoutPtr layout_;
  mutable std::string layoutKey_;
  Morvane::Reactivex::Subject<std::string> changed_, submit_, endEdit_;
};

}  // namespace Engine
