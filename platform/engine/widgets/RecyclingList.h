#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/widgets/ScrollView.h"

namespace Engine {

// A vertical list of any length that keeps only the rows in view (and one either side): rows
// leaving the view are hidden and filled again with the items coming into it. The screen tells
// it how many items there are, how to make an empty row and how to fill a row with item `index`
// (naming the row after its item keeps it reachable by scripts while shown).
//
//   list.SetSource([&] { return int(contacts.size()); },
//                  [](Node& content) -> Node& { return BuildContactRow(content); },
//                  [&](Node& row, int i) { FillContactRow(row, contacts[i]); });
//
// Rows are `SetRowHeight` high with `SetSpacing` between them, full width. Reload() after the
// items changed refills every shown row.
class RecyclingList : public ScrollView {
 public:
  using Count = std::function<int()>;
  using MakeRow = std::function<Node&(Node& content)>;
  using FillRow = std::function<void(Node& row, int index)>;

  void SetSource(Count count, MakeRow make, FillRow fill);
  void SetRowHeight(float height) { rowHeight_ = height; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  void Reload();
  // Scrolls so item `index` is at the top (or as near as the ends allow).
  void ScrollToIndex(int index);
  // The row showing item `index`, null while that item is out of view.
  Node* RowFor(int index) const;
  size_t RowsMade() const { return shown_.size() + spare_.size(); }

 protected:
  void OnCreate() override;
  void Update(float deltaTime) override;

 private:
  void Recycle();
  Node* TakeRow();
  float Stride() const { return rowHeight_ + spacing_; }

  Count count_;
  MakeRow make_;
  FillRow fill_;
  float rowHeight_ = 120;
  float spacing_ = 0;
  std::map<int, Node*> shown_;
  std::vector<Node*> spare_;
  Node* content_ = nullptr;
};

}  // namespace Engine
