/*
 * Shows a long list through a small pool of row nodes. Recycle does the work: it sizes the content
 * for the whole list, finds the indexes near the view, hides rows outside them into `spare_` and
 * takes rows from there for the indexes that lack one. A row node is in either `shown_` or
 * `spare_`, and the factory is asked only when no spare is left.
 */
#include "platform/engine/widgets/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace Engine {

void RecyclingList::SetSource(Count count, MakeRow make, FillRow fill) {
  count_ = std::move(count);
  make_ = std::move(make);
  fill_ = std::move(fill);
  Reload();
}

void RecyclingList::OnCreate() {
  content_ = &GetNode().AddChild("content");
  content_->SetAnchors({0, 0}, {1, 0});
  content_->SetSize({0, 0});
  // Must come before ScrollView::OnCreate, which records the content's starting position.
  SetContent(content_);
  SetVertical(true);
  SetHorizontal(false);
  ScrollView::OnCreate();
  Recycle();
}

void RecyclingList::Reload() {
  // Recycle leaves rows already shown unfilled, so all are made spare first to have them filled
  // again.
  for (auto& [index, row] : shown_) {
    row->SetActive(false);
    spare_.push_back(row);
  }
  shown_.clear();
  if (IsCreated()) Recycle();
}

void RecyclingList::ScrollToIndex(int index) {
  SetContentAnchoredPosition({0, std::max(0, index) * Stride()});
  // Held within the ends at once rather than springing back.
  Vec2 at = ContentAnchoredPosition();
  float most = std::max(0.0f, content_->RectSize().y - GetNode().RectSize().y);
  SetContentAnchoredPosition({at.x, std::min(at.y, most)});
  Recycle();
}

Node* RecyclingList::RowFor(int index) const {
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second;
}

void RecyclingList::Update(float deltaTime) {
  // The base moves the content first, so the rows match this frame's scroll position.
  ScrollView::Update(deltaTime);
  Recycle();
}

Node* RecyclingList::TakeRow() {
  if (!spare_.empty()) {
    Node* row = spare_.back();
    spare_.pop_back();
    row->SetActive(true);
    return row;
  }
  return make_ ? &make_(*content_) : nullptr;
}

void RecyclingList::Recycle() {
  if (!content_ || !count_) return;
  int count = std::max(0, count_());
  float stride = Stride();
  // No spacing follows the last row: three rows of 120 spaced by 10 take 380.
  content_->SetSize({0, count > 0 ? count * stride - spacing_ : 0});
  float scrolled = ContentAnchoredPosition().y;
  float view = GetNode().RectSize().y;
  // With a stride of 120, scrolled 600 in a view of 1000, this gives rows 4 to 14, while 5 to 13
  // are in view.
  int first = std::max(0, static_cast<int>(std::floor(scrolled / stride)) - 1);
  int last = std::min(count - 1, static_cast<int>(std::ceil((scrolled + view) / stride)));
  // Rows are released before any are taken, so those leaving serve those arriving in the same
  // pass.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->first >= first && it->first <= last) {
      ++it;
      continue;
    }
    it->second->SetActive(false);
    spare_.push_back(it->second);
    it = shown_.erase(it);
  }
  for (int index = first; index <= last; ++index) {
    if (shown_.count(index)) continue;
    Node* row = TakeRow();
    if (!row) return;
    row->SetAnchors({0, 0}, {1, 0});
    row->SetPivot({0, 0});
    row->SetSize({0, rowHeight_});
    row->SetPosition({0, index * stride});
    if (fill_) fill_(*row, index);
    shown_[index] = row;
  }
}

}  // namespace Engine
