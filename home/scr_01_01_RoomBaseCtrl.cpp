// Room model: creation of the layer bases, the rebuild from the saved layout, the layout
// read back from the live room, clearing, start and modes.
#include "home/scr_01_01_RoomBaseCtrl.h"

#include <fmt/format.h>

#include "home/scr_01_00_RoomCatControl.h"
#include "home/scr_01_00_RoomCharaControl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_01_RoomWallFloorCtrl.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Spawn.h"

using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;

namespace {
constexpr const char* kRootTag = "RoomBaseCtrlObject";
constexpr const char* kInteriorChild = "Interior";
// The layer bases carry the member names of eSetBaseLayer.
constexpr const char* kLayerNames[] = {"Unknow",        "Wall",          "FloorPiece_01", "FloorPiece_02",
                                       "FloorPiece_03", "FloorPiece_04", "Ceiling",       "NoPlace"};
// LayerName and OnCreate index this table by layer number, so a new layer needs its name at the
// same position.
static_assert(std::size(kLayerNames) == Room::kLayerCount);
constexpr engine::Vec3 kWallBasePos{0.0f, 1.065f, -0.1f};
constexpr engine::Vec3 kFloorBasePos{0.0f, -1.815f, -0.1f};
constexpr float kHintFaintAlpha = 0.35f;

// The flip is not stored as a flag; it is read from the sign of the picture's x scale. Without a
// picture the interior counts as not flipped.
bool Flipped(Interior& c) {
  const engine::Node* picture = c.GetSpriteTransform();
  return picture && picture->LocalScale().x < 0.0f;
}

// Writes one interior and, by recursion, whatever stands on it as a tree of layout entries.
// Children get the layer of the base at the bottom of the stack, since the rebuild checks the
// layer of every entry, nested ones too.
void ReadBack(Interior& c, Room::eSetBaseLayer layer, scr_GameDataInfo::ItrSealList& out) {
  auto n = std::make_shared<Room::InteriorSealSettingI>();
  n->m_SetBaseLyaer = layer;
  n->m_ItrSealObjName = c.m_ItrSealObjName;
  const glm::ivec2 cell = c.m_UnitWorldPosition();
  n->m_set_upx = cell.x;
  n->m_set_upy = cell.y;
  n->m_IsFlip = Flipped(c);
  for (Interior* child : c.ChildInteriors()) ReadBack(*child, layer, n->m_Children);
  out.push_back(std::move(n));
}

// Lists the support before what stands on it. Names are not merged: two interiors of the same kind
// give the name twice.
void CollectNames(Interior& c, std::vector<std::string>& out) {
  out.push_back(c.m_ItrSealObjName);
  for (Interior* child : c.ChildInteriors()) CollectNames(*child, out);
}

// The interiors directly under a node (a layer base), in child order.
std::vector<Interior*> InteriorsUnder(const engine::Node* base) {
  std::vector<Interior*> out;
  if (!base) return out;
  for (engine::Node* n : base->Children()) {
    // A destroyed node may still be listed among the children; skipping it keeps a removed
    // interior out of the layout and the name list.
    if (n->IsDestroyed()) continue;
    if (Interior* c = n->Get<Interior>()) out.push_back(c);
  }
  return out;
}
}  // namespace

const char* Room::LayerName(eSetBaseLayer layer) {
  const int i = static_cast<int>(layer);
  return i >= 0 && i < kLayerCount ? kLayerNames[i] : "";
}

// Null for a number outside the bases, and also when OnCreate found no Interior child and so built
// none.
engine::Node* Room::LayerBase(eSetBaseLayer layer) const {
  const int i = static_cast<int>(layer);
  if (i < 0 || i >= kLayerCount) return nullptr;
  return m_ArryItrSetBase[static_cast<std::size_t>(i)].Get();
}

// Builds the empty bases first and then fills them from the save: wall, floor, and the interiors
// on their layers. The order matters because each saved interior is hung under a base that must
// already exist. Without save data the room stays bare but usable.
void Room::OnCreate() {
  engine::Node* self = node();
  if (!self) return;
  self->SetTag(kRootTag);
  engine::Node* interior = self->FindPath(kInteriorChild);
  if (!interior) {
    engine::Log::Warning("room {}: no child \"{}\"; nothing to decorate", engine::EnumName(m_AtachRoomID), kInteriorChild);
    return;
  }
  engine::Node* wall = engine::Node::Create("BaseWall", interior);
  wall->SetLocalPosition(kWallBasePos);
  m_PaperWallBase = wall;
  engine::Node* floor = engine::Node::Create("BaseFloor", interior);
  floor->SetLocalPosition(kFloorBasePos);
  m_PaperFloorBase = floor;
  for (int i = 0; i < kLayerCount; ++i) {
    engine::Node* base = engine::Node::Create(kLayerNames[i], interior);
    // Each layer sits one unit further along negative z than the one before it: Wall at -1,
    // FloorPiece_01 at -2, NoPlace at -7.
    base->SetLocalPosition({0.0f, 0.0f, -static_cast<float>(i)});
    m_ArryItrSetBase[static_cast<std::size_t>(i)] = base;
  }

  const scr_GameDataInfo* save = scr_GameDataInfo::refacc.Get();
  if (!save) return;
  const int room = static_cast<int>(m_AtachRoomID);
  if (auto name = save->_gdiUtil_GetWallSealName(room)) _ReqChangeWallSeal(scr_SealInteriorInfo::_GetSearchSealDataInfo(*name));
  if (auto name = save->_gdiUtil_GetFloorSealName(room)) _ReqChangeFloorSeal(scr_SealInteriorInfo::_GetSearchSealDataInfo(*name));
  if (auto list = save->_gdiUtil_GetItrSealSettingIList(room)) {
    // A copy of the list: the rebuild must not see the record change under it.
    const scr_GameDataInfo::ItrSealList top = *list;
    for (const auto& n : top) {
      if (n) _SetSealItrObject_for_ssi(LayerBase(n->m_SetBaseLyaer), *n);
    }
  }
  if (engine::Engine& e = engine::Engine::Current(); e.Tracing()) {
    const auto* wallShown = _GetNowWallBaseCtrl();
    const auto* floorShown = _GetNowFloorBaseCtrl();
    e.TraceEvent(fmt::format("room {} built: {} interiors, wall {}, floor {}", engine::EnumName(m_AtachRoomID),
                             self->FindAllInSubtree<Interior>(true).size(),
                             wallShown ? wallShown->m_AtachSealDataInfo->m_SealObjectName : "none",
                             floorShown ? floorShown->m_AtachSealDataInfo->m_SealObjectName : "none"));
  }
}

void Room::OnStart() {
  m_eResult = eRESULT_LIST::NONE;
  m_IsStart = true;
  const scr_GameDataInfo* save = scr_GameDataInfo::refacc.Get();
  // The hints are put away as soon as the question room's state is anything but LOCK. Without save
  // data they stay as the scene has them.
  if (save && save->_order_GetQuestionRoomState(m_AtachRoomID) != scr_GameDataInfo::eQROOM_STATE_LIST::LOCK) {
    SetVisibleHintList(false);
  }
}

// Rebuilds one layout entry and then, by recursion, the entries standing on it, with the new
// interior's node as their parent. An entry that can't be built, because its name is not found or
// it has no sprite, takes its whole subtree with it.
void Room::_SetSealItrObject_for_ssi(engine::Node* parent, const InteriorSealSettingI& n) {
  const int layer = static_cast<int>(n.m_SetBaseLyaer);
  // A stored layer outside the room's bases counts as Unknow, so it never picks a base.
  if (layer < 0 || layer >= kLayerCount) {
    engine::Log::Warning("room {}: layout entry {} has layer {}, not one of 0 to {}; skipped with what stands on it",
                         engine::EnumName(m_AtachRoomID), n.m_ItrSealObjName, layer, kLayerCount - 1);
    return;
  }
  if (n.m_SetBaseLyaer == eSetBaseLayer::Unknow || !parent) return;
  const SealDataInfo* info = scr_SealInteriorInfo::_GetSearchSealDataInfo(n.m_ItrSealObjName);
  if (!info) return;
  Interior* c = _NewCreateRoomInteriorCtrl(info, parent, n.m_set_upx, n.m_set_upy);
  if (!c) return;
  if (n.m_IsFlip) c->Flip();
  for (const auto& child : n.m_Children) {
    if (child && c->node()) _SetSealItrObject_for_ssi(c->node(), *child);
  }
}

// The inverse of the rebuild: top entries come out layer by layer and in child order within a
// layer, each with its stack nested below it.
scr_GameDataInfo::ItrSealList Room::_GetSearchSealSetteingInfo() const {
  scr_GameDataInfo::ItrSealList out;
  for (int i = 0; i < kLayerCount; ++i) {
    for (Interior* c : InteriorsUnder(m_ArryItrSetBase[static_cast<std::size_t>(i)].Get())) {
      ReadBack(*c, static_cast<eSetBaseLayer>(i), out);
    }
  }
  return out;
}

std::vector<std::string> Room::ClearInteriorSeal() {
  std::vector<std::string> names;
  for (int i = 0; i < kLayerCount; ++i) {
    // InteriorsUnder hands back its own list, so destroying nodes here does not disturb the walk.
    // The names are taken first, while the interiors and those standing on them can still be read.
    for (Interior* c : InteriorsUnder(m_ArryItrSetBase[static_cast<std::size_t>(i)].Get())) {
      CollectNames(*c, names);
      engine::Destroy(c->node());
    }
  }
  return names;
}

Interior* Room::_NewCreateRoomInteriorCtrl(const SealDataInfo* info, engine::Node* parent, int32_t x, int32_t y) {
  return _NewCreateRoomInteriorCtrl(info, nullptr, parent, x, y);
}

// Every interior of the room is made here, both from the save and through the shorter overload. A
// null sprite means the seal's own one. The checks come before the node is created, so a null
// result leaves no empty node behind.
Interior* Room::_NewCreateRoomInteriorCtrl(const SealDataInfo* info, std::shared_ptr<engine::render::Sprite> spr,
                                           engine::Node* parent, int32_t x, int32_t y) {
  if (!info) return nullptr;
  if (!spr) spr = info->m_RefSprRsrcBase;
  if (!spr) return nullptr;
  engine::Node* n = engine::Node::Create(info->m_SealImageName(), parent);
  Interior* c = n->Add<Interior>().Get();
  // Connected before _CreateSetting, so a pointer action raised during the setup would already
  // reach the room. The weak binding keeps the interior from calling a room that is gone.
  c->m_InteriorPointerActionHandller += engine::BindWeak(this, &Room::_InteriorPointerActionCallBackFunc);
  c->_CreateSetting(parent, info->m_SealImageName(), x, y, std::move(spr), 0, info);
  if (engine::Engine& e = engine::Engine::Current(); e.Tracing()) {
    const glm::ivec2 cell = c->m_UnitWorldPosition();
    e.TraceEvent(fmt::format("room interior {} at ({}, {}) size {}x{} under {}", info->m_SealImageName(), cell.x, cell.y,
                             c->m_UnitSize().x, c->m_UnitSize().y, parent ? parent->Name() : "none"));
  }
  return c;
}

void Room::_RoomItrCtrl_NewPut(Interior* ctrl, int32_t x, int32_t y, eSetBaseLayer layer, bool IsFix,
                               engine::Node* support) {
  _RoomItrCtrl_PotisonUpdate(ctrl, x, y, layer, IsFix, support);
}

void Room::_RoomItrCtrl_PotisonUpdate(Interior* ctrl, int32_t x, int32_t y, eSetBaseLayer layer, bool IsFix,
                                      engine::Node* support) {
  if (!ctrl || !ctrl->node()) return;
  // A support counts only if it carries an interior itself; otherwise the interior goes to the
  // base of its layer. With neither, nothing moves.
  engine::Node* parent = (support && support->Get<Interior>()) ? support : LayerBase(layer);
  if (!parent) return;
  ctrl->_PotisonUpdate(parent, x, y);
  // While not yet fixed, the interior is lifted to -0.9 within its parent. Directly on
  // FloorPiece_01, at -2, that makes -2.9, just short of the next base at -3.
  if (!IsFix) {
    engine::Vec3 p = ctrl->node()->LocalPosition();
    p.z = -0.9f;
    ctrl->node()->SetLocalPosition(p);
  }
}

// Climbs from the parent upwards, so an interior standing on another one gets the layer of the
// base below both: a vase on a table on FloorPiece_02 gives 3. The result is 0, the number of
// Unknow, when no base is met.
int Room::_RoomItrCtrl_GetNowSetLayer(const engine::Node* t) const {
  for (const engine::Node* n = t ? t->Parent() : nullptr; n; n = n->Parent()) {
    for (int i = 0; i < kLayerCount; ++i) {
      if (m_ArryItrSetBase[static_cast<std::size_t>(i)].Get() == n) return i;
    }
  }
  return 0;
}

// Answers with b when a lies somewhere below it, at whatever depth. A node is not its own parent,
// so equal arguments give null.
engine::Node* Room::CheckParentInterior(const engine::Node* a, engine::Node* b) {
  if (!a || !b || a == b) return nullptr;
  return a->IsDescendantOf(b) ? b : nullptr;
}

void Room::_ChangeReq_RoomCtrlMode(eRoomCtrlMode mode) {
  m_priv_RoomCtrlMode = mode;
  // The character and cats are hidden in these three modes and come back with any other. Hiding
  // also freezes their step machines, which go on from the same step later.
  const bool editing =
      mode == eRoomCtrlMode::ModeChange || mode == eRoomCtrlMode::Edit_Move || mode == eRoomCtrlMode::Edit_Delete;
  SetVisibleChara(!editing);
}

void Room::SetVisibleChara(bool visible) {
  if (scr_01_00_RoomCharaControl* c = m_Chara.Get()) c->SetActive(visible);
  if (!m_CatList) return;
  // The list records a room for each cat, but the call goes to every living one without looking at
  // it.
  for (const auto& cat : *m_CatList) {
    if (scr_01_00_RoomCatControl* c = cat.Get()) c->SetActive(visible);
  }
}

void Room::CreateChara(const engine::TemplateRef& charaTemplate) {
  // A room keeps one character: while the first lives, further calls do nothing.
  if (m_Chara || !charaTemplate || !node()) return;
  engine::Node* n = engine::Spawn(charaTemplate, node());
  auto* c = n ? n->FindInSubtree<scr_01_00_RoomCharaControl>(true) : nullptr;
  if (!c) return;
  m_Chara = c;
  c->SetType(m_AtachRoomID == eROOMID::No102 ? scr_01_00_RoomCharaBase::eTYPE_LIST::HOME
                                             : scr_01_00_RoomCharaBase::eTYPE_LIST::NORMAL);
}

void Room::CreateCat(const scr_01_00_RoomCatInfo& info) {
  if (!info.m_Template || !node() || !m_CatList) return;
  for (const auto& ref : *m_CatList) {
    // One cat per priority over the whole list, whichever room the other cat is in.
    if (const scr_01_00_RoomCatControl* c = ref.Get(); c && c->m_ePriority == info.m_ePos) return;
  }
  engine::Node* n = engine::Spawn(info.m_Template, node());
  auto* cat = n ? n->FindInSubtree<scr_01_00_RoomCatControl>(true) : nullptr;
  if (!cat) return;
  cat->SetPriority(info.m_ePos);
  cat->m_eRoom = info.m_eRoom;
  cat->m_CatList = m_CatList;
  std::vector<int> held;
  for (const auto& ref : *m_CatList) {
    // Only slots held in the same room are barred. With cats on slots 0 and 2 here, the draw looks
    // for a slot other than those. The new cat joins the list only after it is placed, so its own
    // unset slot is not counted.
    if (const scr_01_00_RoomCatControl* c = ref.Get(); c && c->m_eRoom == cat->m_eRoom) held.push_back(c->m_Pos);
  }
  cat->SetPosition(cat->GetEnablePos(held));
  m_CatList->emplace_back(cat);
}

void Room::SetVisibleHintList(bool visible) {
  for (const auto& h : m_HintList) {
    if (engine::Node* n = h.Get()) n->Activate(visible);
  }
}

void Room::SetVisibleAnsSeal(bool visible) {
  if (engine::Node* n = m_AnsSeal.Get()) n->Activate(visible);
}

void Room::HintImgColorUpdate(int index) {
  for (std::size_t i = 0; i < m_HintList.size(); ++i) {
    engine::Node* n = m_HintList[i].Get();
    auto* view = n ? n->FindInSubtree<engine::render::SpriteView>(true) : nullptr;
    if (!view) continue;
    // At most one hint is faint: index 1 of three gives alphas 1, 0.35 and 1. A negative index, or
    // one past the end, matches none and brings all back to full.
    const bool faint = index >= 0 && static_cast<std::size_t>(index) == i;
    view->SetColor({1.0f, 1.0f, 1.0f, faint ? kHintFaintAlpha : 1.0f});
  }
}
