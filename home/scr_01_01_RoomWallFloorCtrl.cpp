// Room wallpaper and floor: the object under its base, and the room's change of them.
#include "home/scr_01_01_RoomWallFloorCtrl.h"

#include "home/scr_01_01_RoomBaseCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using WallFloor = scr_01_01_RoomWallFloorCtrl;
using Room = scr_01_01_RoomBaseCtrl;

// The record is kept as a plain pointer, not copied, so it has to outlive this object.
void WallFloor::_CreateSetting(engine::Node* base, const scr_SealInteriorInfo::SealDataInfo* info,
                               std::shared_ptr<engine::render::Sprite> spr) {
  m_AtachSealDataInfo = info;
  m_AtachSprite = spr;
  engine::Node* self = node();
  if (!self) return;
  // The sprite is moved away here, so m_AtachSprite has to take its copy first.
  self->Add<engine::render::SpriteView>()->SetSprite(std::move(spr));
  if (base) self->Reparent(base, false);
  // Comes after the reparenting so that the zero offset is relative to the new base.
  self->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

namespace {
constexpr int kWall = 0, kFloor = 1;

// A null base counts as showing nothing, so callers need no check of their own.
WallFloor* ShownUnder(const engine::Node* base) {
  return base ? base->FindInSubtree<WallFloor>(true) : nullptr;
}
}  // namespace

WallFloor* Room::_ReqChangeWallSeal(const SealDataInfo* info) { return _local_ReqChangeWallFloorSeal(kWall, info); }
WallFloor* Room::_ReqChangeFloorSeal(const SealDataInfo* info) { return _local_ReqChangeWallFloorSeal(kFloor, info); }
WallFloor* Room::_GetNowWallBaseCtrl() const { return ShownUnder(m_PaperWallBase.Get()); }
WallFloor* Room::_GetNowFloorBaseCtrl() const { return ShownUnder(m_PaperFloorBase.Get()); }

// Replaces the wallpaper or floor and returns the new object. A null record, a record without a
// picture or a missing base returns null before anything is destroyed, so the current paper stays
// up.
WallFloor* Room::_local_ReqChangeWallFloorSeal(int kind, const SealDataInfo* info) {
  if (!info || !info->m_RefSprRsrcBase) return nullptr;
  engine::Node* base = (kind == kWall ? m_PaperWallBase : m_PaperFloorBase).Get();
  if (!base) return nullptr;
  // Only reached once the replacement is certain to be built.
  if (WallFloor* old = ShownUnder(base)) engine::Destroy(old->node());
  engine::Node* n = engine::Node::Create(info->m_SealObjectName, base);
  WallFloor* c = n->Add<WallFloor>().Get();
  c->_CreateSetting(base, info, info->m_RefSprRsrcBase);
  return c;
}
