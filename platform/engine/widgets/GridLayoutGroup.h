#pragma once

#include "platform/engine/widgets/LayoutGroup.h"

namespace Engine {

// Children in rows of equal cells, left to right and then down: the activity buttons, the
// journal's seven day columns. With a fixed column count the cells share the inside width
// (SetCellHeight, or square cells); otherwise as many cells of SetCellSize fit as the width allows.
class GridLayoutGroup : public LayoutGroup {
 public:
  void SetColumns(int columns) { columns_ = columns; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  // For fixed columns: the cell height; zero gives square cells.
  void SetCellHeight(float height) { cellHeight_ = height; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

 protected:
  Vec2 ArrangeChildren(const std::vector<Node*>& children, Rect inner) override;

 private:
  int columns_ = 0;  // 0: as many as fit
  Vec2 cellSize_{100, 100};
  float cellHeight_ = 0;
  float lineSpacing_ = 0;
};

}  // namespace Engine
