/*
 * Places children by index into equal cells and returns the size of the used block. The column
 * count is settled first, either fixed with the cell width derived from it or derived from a fixed
 * cell size, and the rest works the same for both.
 */
#include "platform/engine/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace Engine {

Vec2 GridLayoutGroup::ArrangeChildren(const std::vector<Node*>& children, Rect inner) {
  int columns = columns_;
  Vec2 cell = cellSize_;
  if (columns > 0) {
    // Seven columns in a width of 760 with spacing 10 leave 700 for cells, so each is 100 wide.
    cell.x = std::max(0.0f, (inner.width - Spacing() * static_cast<float>(columns - 1)) /
                                static_cast<float>(columns));
    cell.y = cellHeight_ > 0 ? cellHeight_ : cell.x;
  } else {
    // A row has one gap fewer than cells, so one gap is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110, or 3 columns.
    columns =
        std::max(1, static_cast<int>(std::floor((inner.width + Spacing()) / (cell.x + Spacing()))));
  }
  for (size_t i = 0; i < children.size(); ++i) {
    int column = static_cast<int>(i) % columns;
    int row = static_cast<int>(i) / columns;
    Place(*children[i], {inner.x + column * (cell.x + Spacing()),
                         inner.y + row * (cell.y + lineSpacing_), cell.x, cell.y});
    // A cell may hold a fitting group of its own (a day cell with a caption).
    if (auto* group = children[i]->GetComponent<LayoutGroup>()) group->Arrange();
  }
  // Rounds up, so 8 children in 7 columns make 2 rows and no children make 0.
  int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
  int usedColumns = std::min<int>(columns, static_cast<int>(children.size()));
  float width = usedColumns * cell.x + std::max(0, usedColumns - 1) * Spacing();
  float height = rows * cell.y + std::max(0, rows - 1) * lineSpacing_;
  return {width, height};
}

}  // namespace Engine
