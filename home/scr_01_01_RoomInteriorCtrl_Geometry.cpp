// Placed interior: position from cell and support, counted size, carrying rows, occupied
// cells, group rectangle and ancestry.
#include <algorithm>
#include <cmath>

#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/core/Node.h"

using Ctrl = scr_01_01_RoomInteriorCtrl;
using SetType = scr_SealInteriorInfo::eSetType;

namespace {
// With 36 columns, a whole grid row fits in one 64-bit word, one bit per column.
constexpr int kRows = 18, kColumns = 36;
constexpr float kGridLeft = -4.5f, kGridBottom = -1.75f;

bool HasSetPoints(const scr_SealInteriorInfo::SealDataInfo* info) {
  return info && info->m_ObjSetPointList && !info->m_ObjSetPointList->empty();
}
}  // namespace

// Goes by the stored parent reference, not by the node tree. A parent node without a Ctrl gives
// null, and the piece then counts as standing directly in the room.
Ctrl* Ctrl::Support() const {
  engine::Node* p = m_priv_ParentNode.Get();
  return p ? p->Get<Ctrl>() : nullptr;
}

// Adds up local cells through the chain of supports: local cell (2, 1) on a support at room cell
// (5, 3) gives (7, 4). The recursion ends at the first piece without a support.
glm::ivec2 Ctrl::m_UnitWorldPosition() const {
  glm::ivec2 cell = m_UnitLocalPosition();
  if (const Ctrl* s = Support()) cell += s->m_UnitWorldPosition();
  return cell;
}

// A positive m_JudgeGridUp replaces the picture's height, while the width always stays the
// picture's.
glm::ivec2 Ctrl::m_UnitSize() const {
  glm::ivec2 size = m_Priv_UnitSize;
  if (m_priv_SealInfo && m_priv_SealInfo->m_JudgeGridUp > 0) size.y = m_priv_SealInfo->m_JudgeGridUp;
  return size;
}

void Ctrl::_PotisonUpdate(engine::Node* parent, int32_t x, int32_t y) {
  // Has to be stored before the position is worked out, because Support() reads it there. A null
  // parent clears the support but leaves the node where it hangs in the tree.
  m_priv_ParentNode = parent;
  if (parent && node()) node()->Reparent(parent, false);
  _PotisonUpdate(x, y);
}

void Ctrl::_PotisonUpdate(int32_t x, int32_t y) {
  engine::Node* self = node();
  if (!self) return;
  // Each step of the local index takes 0.01 off the depth, so index 3 gives -0.03; a piece on a
  // support gets a further 0.01 off.
  const float d = -static_cast<float>(m_priv_LocalIndex) / 100.0f;
  const float halfW = m_Priv_SprSize.x * 0.5f;
  if (const Ctrl* p = Support()) {
    const glm::ivec2 pCell = p->m_UnitWorldPosition();
    const glm::ivec2 pSize = p->m_UnitSize();
    const auto* pInfo = p->m_SealInfo();
    // x and y arrive as room cells and are kept relative to the support: room column 7 on a
    // support at column 5 becomes 2.
    m_priv_local_upx = x - pCell.x;
    // A first set point of -1 puts the piece on top of the support's counted height, whatever row
    // was asked for.
    m_priv_local_upy = (HasSetPoints(pInfo) && pInfo->m_ObjSetPointList->front() == -1) ? pSize.y : y - pCell.y;
    // Local x is measured from the support's horizontal centre, and halfW moves from the piece's
    // left edge to its middle. On a support 4 wide, local column 1 starts 1 - 2 = -1 cell from the
    // centre. On one 3 wide, column 0 gives 0 - 1 = -1, and the half cell below makes it -1.5, the
    // support's left edge.
    engine::Vec3 local{halfW + static_cast<float>(m_priv_local_upx - pSize.x / 2) * kCell,
                       static_cast<float>(m_priv_local_upy) * kCell, d - 0.01f};
    // An odd support width has its centre in the middle of a cell.
    if (pSize.x % 2 != 0) local.x -= kCell * 0.5f;
    self->SetLocalPosition(local);
    return;
  }
  m_priv_local_upx = x;
  m_priv_local_upy = y;
  float z = d;
  engine::Node* parent = self->Parent();
  // Every floor cover sits at depth -1 under "Interior", behind all floor pieces, whatever
  // floor layer holds it.
  if (m_Priv_SetType == SetType::Floor_tsOK && parent) z = d - (parent->LocalPosition().z + 1.0f);
  self->SetLocalPosition({halfW + kGridLeft + static_cast<float>(x) * kCell, static_cast<float>(y) * kCell + kGridBottom, z});
}

// Floor_tsOK and Wall_tsOK pieces qualify by type alone; Ceiling and Floor_tsNG pieces only when
// their record lists at least one set point.
bool Ctrl::IsSetObj() const {
  switch (m_Priv_SetType) {
    case SetType::Floor_tsOK:
    case SetType::Wall_tsOK:
      return true;
    case SetType::Ceiling:
    case SetType::Floor_tsNG:
      return HasSetPoints(m_priv_SealInfo);
    default:
      return false;
  }
}

// y is a room row, compared exactly, so a fractional value never matches. A piece at row 3 with a
// set point of 2 accepts row 5; a set point of -1 stands for the counted height.
bool Ctrl::IsSetObj(float y) const {
  if (!m_priv_SealInfo || !m_priv_SealInfo->m_ObjSetPointList) return false;
  const int32_t own = m_UnitWorldPosition().y;
  for (int32_t p : *m_priv_SealInfo->m_ObjSetPointList) {
    const int32_t rows = p == -1 ? m_UnitSize().y : p;
    if (y == static_cast<float>(rows + own)) return true;
  }
  return false;
}

// Direct children only, in node order. Nodes already marked destroyed can still be listed, so they
// are left out here.
std::vector<Ctrl*> Ctrl::ChildInteriors() const {
  std::vector<Ctrl*> out;
  if (!node()) return out;
  for (engine::Node* c : node()->Children()) {
    if (c->IsDestroyed()) continue;
    if (Ctrl* i = c->Get<Ctrl>()) out.push_back(i);
  }
  return out;
}

// A null exclusion matches no piece, so the whole group is marked.
Ctrl::ArrangementBits Ctrl::_GetArrangementBits() const { return _GetArrangementBits(nullptr, true); }

Ctrl::ArrangementBits Ctrl::_GetArrangementBits(const Ctrl* excluded, bool withChildren) const {
  ArrangementBits bits{};
  _local_RecurcveArrangementBits(bits, excluded, withChildren);
  return bits;
}

void Ctrl::_local_RecurcveArrangementBits(ArrangementBits& bits, const Ctrl* excluded, bool withChildren) const {
  MarkCells(bits, excluded, withChildren, m_UnitWorldPosition());
}

void Ctrl::MarkCells(ArrangementBits& bits, const Ctrl* excluded, bool withChildren, glm::ivec2 cell) const {
  // Returns before the children are visited, so everything standing on the excluded piece is left
  // out with it.
  if (this == excluded) return;
  // The picture's own height counts here, not the counted one.
  for (int i = 0; i < m_Priv_UnitSize.y; ++i) {
    // Rows below the grid fold into row 0, while rows above it are skipped. A piece 2 high at row
    // -1 marks row 0 twice, which the OR below makes harmless.
    const int r = std::max(cell.y + i, 0);
    if (r >= kRows) continue;
    for (int j = 0; j < m_Priv_UnitSize.x; ++j) {
      const int c = cell.x + j;
      // A column left of the grid marks nothing rather than wrapping to the far end.
      if (c < 0 || c >= kColumns) continue;
      // Column 3 sets the bit of value 8. The 64-bit one is needed because columns reach 35,
      // beyond what a 32-bit shift can hold.
      bits[static_cast<std::size_t>(r)] |= uint64_t{1} << (c % 64);
    }
  }
  if (!withChildren || !node()) return;
  // Walked in place, each child's cell from this one: the placement rules ask this on
  // every drag move.
  const engine::Node* self = node();
  for (std::size_t k = 0; k < self->ChildCount(); ++k) {
    const engine::Node* n = self->Child(k);
    if (n->IsDestroyed()) continue;
    if (const Ctrl* child = n->Get<Ctrl>()) child->MarkCells(bits, excluded, true, cell + child->m_UnitLocalPosition());
  }
}

// Only ever widens lo and hi, so the caller must seed them with a real cell. hi is exclusive, and
// the counted size is used here, unlike in MarkCells.
void Ctrl::GroupBounds(glm::ivec2& lo, glm::ivec2& hi) const {
  const glm::ivec2 cell = m_UnitWorldPosition();
  lo = glm::min(lo, cell);
  hi = glm::max(hi, cell + m_UnitSize());
  for (const Ctrl* child : ChildInteriors()) child->GroupBounds(lo, hi);
}

Ctrl::RectInt Ctrl::_GetGroupRectSize() const {
  const glm::ivec2 cell = m_UnitWorldPosition();
  glm::ivec2 lo = cell, hi = cell;
  GroupBounds(lo, hi);
  const int32_t bottom = m_priv_SealInfo ? m_priv_SealInfo->m_JudgeGridBottom : 0;
  // Gives the piece's own offset inside the group, then the group's width and height. A 2x2 piece
  // at (5, 3) carrying a 1x1 piece at (4, 5) has lo (4, 3) and hi (7, 6), so with no bottom margin
  // the result is {1, 0, 3, 3}.
  return {cell.x - lo.x, cell.y - lo.y - bottom, hi.x - lo.x, hi.y - lo.y};
}

// True when this piece hangs anywhere below the other in the node tree; a piece is not its own
// parent.
bool Ctrl::_IsParentCheck(const Ctrl* other) const {
  if (!other || !other->node() || !node() || other == this) return false;
  return node()->IsDescendantOf(other->node());
}

// Answers the other way round from _IsParentCheck: true when the candidate is neither start nor
// one of the supports beneath it. It follows the stored supports, and a null start gives true.
bool Ctrl::IsParentCheck(const Ctrl* candidate, const Ctrl* start) {
  for (const Ctrl* s = start; s; s = s->Support()) {
    if (s == candidate) return false;
  }
  return true;
}

engine::Vec3 Ctrl::_GetWorldPositionCenter() const {
  if (!node()) return engine::Vec3(0.0f);
  // The node's position is at the picture's bottom edge, so half the picture's height leads to its
  // middle.
  return node()->Position() + engine::Vec3(0.0f, static_cast<float>(m_Priv_UnitSize.y) * 0.5f * kCell, 0.0f);
}
