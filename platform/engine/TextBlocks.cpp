#include "platform/engine/TextBlocks.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/engine/TextSystem.h"

namespace Engine {

TextBlocks::~TextBlocks() { Clear(); }

void TextBlocks::Clear() {
  for (PangoLayout* block : blocks_) g_object_unref(block);
  blocks_.clear();
  bytes_.clear();
  tops_.clear();
  laidOut_ = 0;
  size_ = {};
}

void TextBlocks::Set(std::string_view text, bool whole, bool lazy,
                     const std::function<void(PangoLayout*, std::string_view)>& configure) {
  std::vector<std::string_view> pieces;
  while (!whole && text.size() > kBlockBytes) {
    // The break itself stays with the block above; the next block starts on a fresh line.
    size_t cut = text.find('\n', kBlockBytes);
    if (cut == std::string_view::npos || cut + 1 >= text.size()) break;
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  pieces.push_back(text);
  // Kept layouts are reused: most changes keep the number of blocks.
  while (blocks_.size() > pieces.size()) {
    g_object_unref(blocks_.back());
    blocks_.pop_back();
  }
  while (blocks_.size() < pieces.size()) blocks_.push_back(pango_layout_new(TextSystem::Context()));
  bytes_.clear();
  for (size_t i = 0; i < pieces.size(); ++i) {
    configure(blocks_[i], pieces[i]);
    bytes_.push_back(pieces[i].size() + 1);
  }
  tops_.clear();
  laidOut_ = 0;
  width_ = lastBaseline_ = bottom_ = 0;
  LayOutBlock();
  while (!Complete() && (!lazy || float(bottom_) / PANGO_SCALE < kFirstHeight)) LayOutBlock();
  Guess();
}

// Lays out the first block not laid out yet and places it under the blocks above, in pango
// units and rounded as pango rounds, so the blocks land on the very pixels one layout would give.
// Lines placed by a line-spacing factor sit one factor times the next line's height below the
// baseline above, across blocks as within one, so a block is placed from its neighbour's last
// baseline rather than stacked on its logical height.
void TextBlocks::LayOutBlock() {
  const size_t block = laidOut_;
  PangoLayout* layout = blocks_[block];
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  int top = 0;
  const float factor = pango_layout_get_line_spacing(layout);
  if (block > 0 && factor != 0) {
    int lineHeight = 0;
    pango_layout_line_get_height(pango_layout_get_line_readonly(layout, 0), &lineHeight);
    top = lastBaseline_ + static_cast<int>(factor * float(lineHeight)) -
          pango_layout_get_baseline(layout);
  } else if (block > 0) {
    top = bottom_;
  }
  // Only a block below needs this one's last baseline; most labels are one block.
  if (block + 1 < blocks_.size()) {
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    while (pango_layout_iter_next_line(iter)) {
    }
    lastBaseline_ = top + pango_layout_iter_get_baseline(iter);
    pango_layout_iter_free(iter);
  }
  tops_.push_back(top);
  bottom_ = top + logical.height;
  width_ = std::max(width_, logical.width);
  ++laidOut_;
}

// The blocks not laid out yet are guessed as tall, byte for byte, as the ones that are.
void TextBlocks::Guess() {
  float height = float(bottom_);
  if (!Complete()) {
    size_t done = 0, left = 0;
    for (size_t i = 0; i < bytes_.size(); ++i) (i < laidOut_ ? done : left) += bytes_[i];
    height += float(bottom_) * float(left) / float(std::max<size_t>(done, 1));
  }
  size_ = {float(width_) / PANGO_SCALE, height / PANGO_SCALE};
}

bool TextBlocks::LayOutNext() {
  if (Complete()) return false;
  LayOutBlock();
  Guess();
  return true;
}

bool TextBlocks::IsEllipsized() const {
  return std::any_of(blocks_.begin(), blocks_.end(),
                     [](PangoLayout* block) { return pango_layout_is_ellipsized(block); });
}

Rect TextBlocks::Extents(bool ink) {
  while (LayOutNext()) {
  }
  bool first = true;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t i = 0; i < blocks_.size(); ++i) {
    PangoRectangle inked, logical;
    pango_layout_get_extents(blocks_[i], &inked, &logical);
    const PangoRectangle& r = ink ? inked : logical;
    if (r.width <= 0 && r.height <= 0 && ink) continue;
    const int top = tops_[i] + r.y;
    x0 = first ? r.x : std::min(x0, r.x);
    y0 = first ? top : std::min(y0, top);
    x1 = first ? r.x + r.width : std::max(x1, r.x + r.width);
    y1 = first ? top + r.height : std::max(y1, top + r.height);
    first = false;
  }
  auto units = [](int value) { return static_cast<float>(value) / PANGO_SCALE; };
  return {units(x0), units(y0), units(x1 - x0), units(y1 - y0)};
}

int TextBlocks::LineCount() {
  while (LayOutNext()) {
  }
  int lines = 0;
  for (PangoLayout* block : blocks_) lines += pango_layout_get_line_count(block);
  return lines;
}

void TextBlocks::Show(cairo_t* cr, float x, float y) {
  double clipTop = 0, clipBottom = 0, ignored = 0;
  cairo_clip_extents(cr, &ignored, &clipTop, &ignored, &clipBottom);
  for (size_t i = 0; i < blocks_.size(); ++i) {
    if (i == laidOut_) {
      // A block scrolled into view before its turn is laid out now.
      if (y + float(bottom_) / PANGO_SCALE > clipBottom) break;
      LayOutNext();
    }
    const float top = y + float(tops_[i]) / PANGO_SCALE;
    const float bottom = y + float(i + 1 < laidOut_ ? tops_[i + 1] : bottom_) / PANGO_SCALE;
    // Glyphs may reach a little past their lines; a block only just outside is drawn anyway.
    const float margin = bottom - top;
    if (bottom + margin < clipTop || top - margin > clipBottom) continue;
    cairo_move_to(cr, x, top);
    pango_cairo_show_layout(cr, blocks_[i]);
  }
}

}  // namespace Engine
