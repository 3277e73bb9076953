/*
 * Places a node's active children in equal cells and counts the rows they need. Setters report a
 * layout change only when a value differs; Arrange then writes anchors, size and position into
 * each child's RectLayout.
 */
#include "platform/ui/Grid.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/RectLayout.h"

namespace engine::ui {

namespace {
template <typename T>
void SetInput(T& field, T value) {
  if (field != value) NoteLayoutInputChange();
  field = value;
}
}  // namespace

void Grid::SetCellSize(Vec2 s) { SetInput(m_cell, s); }
void Grid::SetSpacing(Vec2 s) { SetInput(m_spacing, s); }
void Grid::SetPadding(Vec2 p) { SetInput(m_padding, p); }
void Grid::SetColumns(int c) { SetInput(m_columns, c < 0 ? 0 : c); }

int Grid::ColumnCount() const {
  if (m_columns > 0) return m_columns;
  auto* layout = Get<RectLayout>();
  if (!layout) return 1;
  float step = m_cell.x + m_spacing.x;
  // Negative spacing can cancel the cell width, which would leave nothing valid to divide by.
  if (step <= 0.0f) return 1;
  // The last cell needs no gap after it, so one spacing is added back: width 320, cell 100,
  // spacing 10 and no padding give 330 / 110 = 3.
  int n = int(std::floor((layout->Width() - m_padding.x + m_spacing.x) / step));
  return n < 1 ? 1 : n;
}

int Grid::Rows() const {
  Node* n = node();
  if (!n) return 0;
  int count = 0;
  for (Node* c : n->Children()) count += c->IsOwnActive() ? 1 : 0;
  int cols = ColumnCount();
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  return (count + cols - 1) / cols;
}

void Grid::Arrange() {
  Node* n = node();
  auto* layout = Get<RectLayout>();
  if (!n || !layout) return;
  int cols = ColumnCount();
  int i = 0;
  for (Node* c : n->Children()) {
    if (!c->IsOwnActive()) continue;
    auto* cl = c->Get<RectLayout>();
    if (!cl) continue;
    int row = i / cols, col = i % cols;
    ++i;
    // Anchored at the top-left corner; the pivot is the child's own.
    Vec2 topLeft{m_padding.x + float(col) * (m_cell.x + m_spacing.x),
                 -m_padding.y - float(row) * (m_cell.y + m_spacing.y)};
    Vec2 pivot = cl->Pivot();
    // Moves from the cell's corner to the child's pivot, with y pointing up: a centred pivot in a
    // 100 by 100 cell adds (50, -50).
    Vec2 pos = topLeft + Vec2(pivot.x * m_cell.x, -(1.0f - pivot.y) * m_cell.y);
    if (cl->AnchorMin() != Vec2(0.0f, 1.0f) || cl->AnchorMax() != Vec2(0.0f, 1.0f)) cl->SetAnchors({0, 1}, {0, 1});
    // Only differing values are written, so a settled grid triggers no setters.
    if (cl->SizeDelta() != m_cell) cl->SetSizeDelta(m_cell);
    if (cl->AnchoredPosition() != pos) cl->SetAnchoredPosition(pos);
  }
}

}  // namespace engine::ui
