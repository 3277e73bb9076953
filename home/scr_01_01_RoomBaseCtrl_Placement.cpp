// Room placement rules: the candidates of an interior at a cell, the overlap test by
// occupied-cell masks, the question rooms' region rule and the candidates' rank.
#include <cmath>

#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Node.h"

using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Res = Room::LayerSetCheckRES_I;
using Layer = Room::eSetBaseLayer;
using SetType = scr_SealInteriorInfo::eSetType;
using RoomId = Room::eROOMID;

namespace {
constexpr Layer kFloorLayers[] = {Layer::FloorPiece_01, Layer::FloorPiece_02, Layer::FloorPiece_03,
                                  Layer::FloorPiece_04};

bool IsWall(SetType t) { return t == SetType::Wall_tsNG || t == SetType::Wall_tsOK; }

// Every interior under the node at any depth, in hierarchy order (the node before its
// children).
void CollectInteriors(const engine::Node* n, std::vector<Interior*>& out) {
  for (std::size_t i = 0; i < n->ChildCount(); ++i) {
    const engine::Node* c = n->Child(i);
    if (c->IsDestroyed()) continue;
    if (Interior* ic = c->Get<Interior>()) out.push_back(ic);
    CollectInteriors(c, out);
  }
}

bool Overlaps(const Interior::ArrangementBits& a, const Interior::ArrangementBits& b) {
  for (std::size_t r = 0; r < a.size(); ++r) {
    if (a[r] & b[r]) return true;
  }
  return false;
}

// Whether an interior of that set type stands on layer base `layer` at bottom row y, h rows high.
bool DefaultRowHolds(SetType type, Layer layer, int32_t y, int32_t h) {
  switch (type) {
    case SetType::Ceiling:
      return layer == Layer::Ceiling && 18 - h >= 0 && y == 18 - h;
    case SetType::Floor_tsNG:
    case SetType::Floor_tsOK:
      switch (layer) {
        case Layer::FloorPiece_01: return y == 3 || y < 0;
        case Layer::FloorPiece_02: return y == 2;
        case Layer::FloorPiece_03: return y == 1;
        case Layer::FloorPiece_04: return y == 0;
        default: return false;
      }
    case SetType::Wall_tsNG:
    case SetType::Wall_tsOK:
      return layer == Layer::Wall && y >= 4 && y <= 18 - h;
    default:
      return false;
  }
}
}  // namespace

int32_t Room::FitToGrid(int32_t v, int32_t lo, int32_t span, int32_t end) {
  if (v < lo) return lo;
  if (v + span - lo >= end) return lo + end - span;
  return v;
}

void Res::_CalcSortDistance(int32_t px, int32_t py, engine::Vec2 size, bool isDirect) {
  float dx = static_cast<float>(m_CheckUpx - px);
  float dy = static_cast<float>(m_CheckUpy - py);
  if (!isDirect) {
    dx = static_cast<float>(m_CheckUpx) + size.x / 2.0f - static_cast<float>(px);
    dy = static_cast<float>(m_CheckUpy) + size.y / 2.0f - static_cast<float>(py);
  }
  m_SortDistacne = std::sqrt(dx * dx + dy * dy);
}

bool Room::IsQuestionItrCheck(int32_t x, int32_t y, engine::Vec2 size) const {
  int area = -1;
  return IsQuestionItrCheck(x, y, size, area);
}

bool Room::IsQuestionItrCheck(int32_t x, int32_t y, engine::Vec2 size, int& area) const {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  area = -1;
  if (fx <= 10.0f && fy + size.y > 7.0f) {
    area = 0;
  } else if ((m_AtachRoomID == RoomId::No301 || m_AtachRoomID == RoomId::No302 || m_AtachRoomID == RoomId::No303) &&
             fx + size.x > 25.0f && fy + size.y > 7.0f) {
    area = 1;
  }
  return area >= 0;
}

std::vector<Interior*> Room::_DupliCheck(Layer layer, const Interior* ctrl) const {
  std::vector<Interior*> out;
  if (!ctrl || !ctrl->node()) return out;
  const SetType type = ctrl->m_SetType();
  std::vector<Interior*> pool;
  // Floor covers meet on all four floor layers.
  if (type == SetType::Floor_tsOK) {
    for (Layer l : kFloorLayers) {
      if (engine::Node* base = LayerBase(l)) CollectInteriors(base, pool);
    }
  } else if (engine::Node* base = LayerBase(layer)) {
    CollectInteriors(base, pool);
  }
  const Interior::ArrangementBits mine = ctrl->_GetArrangementBits();
  const Interior::ArrangementBits alone = ctrl->_GetArrangementBits(nullptr, false);
  const int asked = static_cast<int>(layer);
  for (Interior* c : pool) {
    // What stands on the interior moves with it.
    if (c->_IsParentCheck(ctrl)) continue;
    const SetType ct = c->m_SetType();
    if (ct != type && !(IsWall(ct) && IsWall(type))) continue;
    if (_RoomItrCtrl_GetNowSetLayer(c->node()) != asked &&
        !(ct == SetType::Floor_tsOK && type == SetType::Floor_tsOK)) {
      continue;
    }
    // A window hangs over what stands on a wall shelf; everything else meets whole stacks.
    const Interior::ArrangementBits theirs = c->_GetArrangementBits(ctrl, type != SetType::Wall_tsNG);
    if (Overlaps(theirs, ct == SetType::Wall_tsNG ? alone : mine)) out.push_back(c);
  }
  return out;
}

std::vector<Res> Room::_LayerSetCheck(int32_t x, int32_t y, Interior* ctrl) {
  std::vector<Res> out;
  if (!ctrl || !ctrl->node()) return out;
  const Interior::RectInt r = ctrl->_GetGroupRectSize();
  // The whole stack must lie in the grid (a floor cover may reach one row below it).
  if (FitToGrid(x, r.x, r.width, m_EditUnitWidth) != x || FitToGrid(y, r.y, r.height, m_EditUnitHeight) != y) {
    return out;
  }
  const SetType type = ctrl->m_SetType();
  const SealDataInfo* info = ctrl->m_SealInfo();
  const int32_t bottom = info ? info->m_JudgeGridBottom : 0;
  if (type == SetType::Floor_tsOK && y + r.height - r.y > bottom + 4) return out;
  const glm::ivec2 size = ctrl->m_UnitSize();
  if (scr_01_02_RoomEditController::m_eNowMode == scr_01_02_RoomEditController::eMODE_LIST::QUESTION) {
    if (IsQuestionItrCheck(x, y, engine::Vec2(size))) return out;
    std::vector<Interior*> stack;
    CollectInteriors(ctrl->node(), stack);
    for (const Interior* s : stack) {
      if (IsQuestionItrCheck(s->m_UnitWorldPosition().x, s->m_UnitWorldPosition().y, engine::Vec2(s->m_UnitSize()))) {
        return out;
      }
    }
  }
  ctrl->_PotisonUpdate(x, y);

  for (int i = 0; i < kLayerCount; ++i) {
    const Layer layer = static_cast<Layer>(i);
    // Asked once per layer, and only when a candidate needs it.
    bool asked = false;
    std::vector<Interior*> overlapping;
    const auto dupli = [&]() -> const std::vector<Interior*>& {
      if (!asked) overlapping = _DupliCheck(layer, ctrl);
      asked = true;
      return overlapping;
    };
    if (DefaultRowHolds(type, layer, y, size.y) && dupli().empty()) {
      Res& c = out.emplace_back(x, y);
      c.m_OkType = Res::eOKTYPE::Default;
      c.m_SetBaseLayer = layer;
    }
    if (type != SetType::Floor_tsNG) continue;
    engine::Node* base = LayerBase(layer);
    if (!base) continue;
    std::vector<Interior*> supports;
    CollectInteriors(base, supports);
    for (Interior* s : supports) {
      if (s == ctrl || !s->IsSetObj() || s->_IsParentCheck(ctrl)) continue;
      if (!s->IsSetObj(static_cast<float>(y))) continue;
      const int32_t sx = s->m_UnitWorldPosition().x, sw = s->m_UnitSize().x;
      if (x + size.x - sx < 1 || sx + sw - x < 1) continue;
      // Its own support and what carries that may overlap; nothing else.
      bool clear = true;
      for (const Interior* d : dupli()) {
        if (d != s && !s->_IsParentCheck(d)) {
          clear = false;
          break;
        }
      }
      if (!clear) continue;
      Res& c = out.emplace_back(x, y);
      c.m_OkType = Res::eOKTYPE::Tenmen;
      c.m_SetBaseLayer = layer;
      c.m_TenmenParentCtrl = s;
    }
  }
  return out;
}
