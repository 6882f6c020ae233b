#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace Engine {

// A text laid out as a column of pango layouts, each holding whole lines of it. Pango shapes and
// breaks each paragraph of a layout against the whole layout's text, so a month of journal in
// one layout costs far more than the same lines in a few thousand-byte blocks stacked one under
// the other, which draw the same pixels. Short texts stay one block.
//
// A lazy column lays out only its first screens at once and guesses the height of the rest from
// them; LayOutNext() finishes one more block at a time (one a frame), and any block that comes
// into view is laid out before it is drawn.
class TextBlocks {
 public:
  // Texts longer than this are cut at the line break nearest after each such length.
  static constexpr size_t kBlockBytes = 1024;
  // How much of a lazy column (in layout units) is laid out at once: two tall screens.
  static constexpr float kFirstHeight = 4000;

  TextBlocks() = default;
  ~TextBlocks();
  TextBlocks(const TextBlocks&) = delete;
  TextBlocks& operator=(const TextBlocks&) = delete;

  // Lays `text` out again; `configure` sets up each block's layout (font, width, wrapping) and
  // its text. With `whole` the text stays in one block: an ellipsis needs the whole text, and
  // lines laid out without a width are aligned against the widest of them.
  void Set(std::string_view text, bool whole, bool lazy,
           const std::function<void(PangoLayout*, std::string_view)>& configure);
  bool Empty() const { return blocks_.empty(); }
  // The first block: the whole text when it is one block.
  PangoLayout* First() const { return blocks_.empty() ? nullptr : blocks_.front(); }

  // Logical size of the column: the widest block and the blocks' heights added up (guessed for
  // blocks not laid out yet).
  Vec2 Size() const { return size_; }
  bool Complete() const { return laidOut_ == blocks_.size(); }
  // Lays out the next block; false when every block was laid out already.
  bool LayOutNext();
  bool IsEllipsized() const;
  // These two lay every block out first. The rectangle the lines take (with `ink`, only what the
  // letters cover), from the column's top-left corner; and how many lines there are.
  Rect Extents(bool ink);
  int LineCount();
  // Draws the column with its top-left corner at (x, y), skipping blocks outside the clip.
  void Show(cairo_t* cr, float x, float y);

 private:
  void Clear();
  void LayOutBlock();
  void Guess();

  std::vector<PangoLayout*> blocks_;
  std::vector<size_t> bytes_;
  // In pango units: each laid-out block's top, and the last baseline and bottom of the last one.
  std::vector<int> tops_;
  int lastBaseline_ = 0;
  int bottom_ = 0;
  int width_ = 0;
  size_t laidOut_ = 0;
  Vec2 size_;
};

}  // namespace Engine
