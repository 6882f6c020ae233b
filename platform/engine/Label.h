#pragma once

#include <string>

#include "core/reactivex/Disposable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Element.h"
#include "platform/engine/TextBlocks.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/Theme.h"

namespace Engine {

enum class TextAlign { Start, Center, End };
enum class VerticalAlign { Top, Middle, Bottom };

// Text in the node's rectangle, laid out by pango in Noto Sans. The size is in canvas units.
// With wrapping on, lines break at the rectangle's width; with ellipsis on, text that does not fit
// (one line, or the lines that fit the height when wrapping) ends in "…". The layout is kept and
// rebuilt only when the text, style or width changes.
//
// Labels do not block the pointer, so a tap on a caption reaches the button beneath it.
class Label : public Element {
 public:
  Label();
  explicit Label(std::string text, Theme::TextStyle style = Theme::Body, Color color = Theme::Ink);
  ~Label() override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetStyle(Theme::TextStyle style);
  void SetFontSize(float size);
  float FontSize() const { return style_.size; }
  void SetWeight(Theme::FontWeight weight);
  void SetLineHeight(float multiple);
  void SetColor(Color color);
  Color GetColor() const { return color_; }
  void SetAlignment(TextAlign align);
  void SetVerticalAlignment(VerticalAlign align);
  void SetWrap(bool wrap);
  void SetEllipsis(bool ellipsis);
  // Caps how far this label follows the text size (TextSystem::Scale), for a word that must stay
  // on one line in a box whose width is fixed by its neighbours (a unit under a number).
  void SetScaleLimit(float limit);
  // Whether the text is cut with an ellipsis at the current size.
  bool IsEllipsized();

  // The size the text takes, laid out at `width` (wrapping) or unbounded (not wrapping).
  Vec2 Measure(float width) const;
  // Where the text is laid out, all of its lines with their spacing, in the node's local units:
  // within the node's rectangle when it fits, past its edges when it does not. With `ink`, only
  // what the letters cover.
  Rect TextRect(bool ink = false);
  // How many lines the text takes in the node's rectangle.
  int LineCount();

  void Draw(Painter& painter) override;
  const std::string* ShownText() const override { return &text_; }

 private:
  // The kept layout for a box; measuring and drawing share it whenever the box lays the text out
  // the same way, so a long text is shaped once.
  const TextBlocks& Layout(Vec2 box) const;
  Vec2 LayoutKey(Vec2 box) const;
  void Configure(TextBlocks& blocks, Vec2 box, bool lazy) const;
  // A long text's later blocks are laid out one a frame after its first screens show.
  void FinishLayoutLater() const;
  Vec2 TextOrigin(const Rect& rect) const;
  void Changed();

  std::string text_;
  Theme::TextStyle style_ = Theme::Body;
  Color color_ = Theme::Ink;
  TextAlign align_ = TextAlign::Start;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  bool wrap_ = true;
  bool ellipsis_ = false;
  float scaleLimit_ = TextSystem::kMaxScale;
  mutable TextBlocks layout_;
  mutable bool layoutStale_ = true;
  mutable Vec2 layoutBox_;
  mutable unsigned layoutGeneration_ = 0;
  mutable Morvane::Reactivex::Disposable finishing_;
};

}  // namespace Engine
