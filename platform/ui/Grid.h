#pragma once
// A grid that places the active children of its node in cells, row by row from the top
// left: each child gets the cell size and its place from the padding and spacing.
#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace engine::ui {

class Grid : public Component {
 public:
  // Each setting counts as a layout input, so the next layout call places the cells.
  Vec2 CellSize() const { return m_cell; }
  void SetCellSize(Vec2 s);
  Vec2 Spacing() const { return m_spacing; }
  void SetSpacing(Vec2 s);
  // Left, top padding inside the rect.
  Vec2 Padding() const { return m_padding; }
  void SetPadding(Vec2 p);
  // Cells per row; 0 fits as many as the rect's width holds (at least one).
  int Columns() const { return m_columns; }
  void SetColumns(int c);

  // Places the children now; the layout pass calls it every frame.
  void Arrange();
  // Rows the active children take.
  int Rows() const;

 private:
  int ColumnCount() const;

  Vec2 m_cell{100.0f};
  Vec2 m_spacing{0.0f};
  Vec2 m_padding{0.0f};
  int m_columns = 0;
};

}  // namespace engine::ui
