// The editor's seal actions on the home's room: where a seal can stand, creating it at its
// first place, giving a use back, adding a made copy, and the exit of a solved room.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditTimeline.h"
#include "platform/core/Engine.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Editor = scr_01_02_RoomEditController;
using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Res = Room::LayerSetCheckRES_I;
using Layer = Room::eSetBaseLayer;
using Info = scr_SealInteriorInfo;
using roomedit::Trace;

namespace {
// Anything that is not Itr counts as paper here and skips the cell search in IsPasteSeal;
// SealStick makes the same split when it sends such seals to ChangePaper.
bool IsPaper(const Info::SealDataInfo& info) { return info.m_SealType != Info::eSealType::Itr; }

// The chosen candidate of every cell's candidates, rows from the bottom, columns from the left.
std::optional<Res> Choose(Room& room, Interior& c, int posX, int posY, bool isDirect) {
  std::array<std::vector<Res>, Room::kLayerCount> buckets;
  std::optional<Res> best;
  const engine::Vec2 size(c.m_UnitSize());
  for (int y = 0; y < Room::m_EditUnitHeight; ++y) {
    for (int x = 0; x < Room::m_EditUnitWidth; ++x) {
      for (Res& cand : room._LayerSetCheck(x, y, &c)) {
        cand._CalcSortDistance(posX, posY, size, isDirect);
        const int layer = static_cast<int>(cand.m_SetBaseLayer);
        // The range test keeps a layer outside the array from indexing it. Such a candidate can
        // still become best, so a direct put may use it while a paste does not.
        if (layer >= 0 && layer < Room::kLayerCount) buckets[static_cast<std::size_t>(layer)].push_back(cand);
        // On equal distances >= lets the later candidate win, so the higher row, then the cell
        // further right. The bucket search below uses < and keeps the earlier one instead.
        if (!best || best->m_SortDistacne >= cand.m_SortDistacne) best = cand;
      }
    }
  }
  if (isDirect) return best;
  for (int layer = Room::kLayerCount - 1; layer >= 0; --layer) {
    const auto& bucket = buckets[static_cast<std::size_t>(layer)];
    if (bucket.empty()) continue;
    const Res* pick = &bucket.front();
    for (const Res& cand : bucket) {
      if (cand.m_SortDistacne < pick->m_SortDistacne) pick = &cand;
    }
    return *pick;
  }
  return std::nullopt;
}
}  // namespace

// Answers whether at least one cell of the current room would take the seal, by building a probe
// controller and trying it on the cells. It changes no counts, so _OnClick_SealStick can ask
// before it commits to anything.
bool Editor::IsPasteSeal(const std::string& sealObjName) {
  const Info::SealDataInfo* info = Info::_GetSearchSealDataInfo(sealObjName);
  Room* room = scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl();
  if (!info || !room) return false;
  // A wallpaper or floor replaces the one in place, so it needs no free cell, only a room and a
  // catalogue record.
  if (IsPaper(*info)) return true;
  // Tried with the picture the put will show; without one nothing can be placed.
  Interior* probe = room->_NewCreateRoomInteriorCtrl(info, nullptr, 0, 0);
  if (!probe) return false;
  bool fits = false;
  // Both loop conditions test fits, so the first cell that accepts the probe ends the whole
  // search.
  for (int y = 0; y < Room::m_EditUnitHeight && !fits; ++y) {
    for (int x = 0; x < Room::m_EditUnitWidth && !fits; ++x) fits = !room->_LayerSetCheck(x, y, probe).empty();
  }
  // The probe has a node of its own and was made for this test alone; without this line each press
  // of Put on an interior seal would leave one behind.
  engine::Destroy(probe->node());
  return fits;
}

// Builds the seal first, since the layer check needs a controller, then looks for its cell. posX
// and posY only steer the choice; the seal lands on the chosen candidate's cell. Null means
// nothing was placed, and the use is not counted here: SealStick does that once it has the result.
Interior* Editor::CreateSeal(const std::string& sealObjName, std::shared_ptr<engine::render::Sprite> spr, int posX,
                             int posY, bool isDirect, bool isFlip) {
  Room* room = scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl();
  const Info::SealDataInfo* info = Info::_GetSearchSealDataInfo(sealObjName);
  if (!room || !info) return nullptr;
  Interior* c = room->_NewCreateRoomInteriorCtrl(info, std::move(spr), nullptr, posX, posY);
  if (!c) return nullptr;
  const std::optional<Res> chosen = Choose(*room, *c, posX, posY, isDirect);
  if (!chosen) {
    // The controller was created before a cell was known, so it has to go when none is found, or
    // an unplaced seal would remain.
    engine::Destroy(c->node());
    return nullptr;
  }
  // Only Tenmen and Default take over the candidate's layer; other results keep Unknow. Tenmen
  // also hangs the new seal under the node of the seal it stands on, if that one still exists.
  Layer layer = Layer::Unknow;
  engine::Node* parent = nullptr;
  if (chosen->m_OkType == Res::eOKTYPE::Tenmen) {
    layer = chosen->m_SetBaseLayer;
    if (Interior* under = chosen->m_TenmenParentCtrl.Get()) parent = under->node();
  } else if (chosen->m_OkType == Res::eOKTYPE::Default) {
    layer = chosen->m_SetBaseLayer;
  }
  // A direct put passes its real layer, while a paste passes NoPlace because the player has yet to
  // settle the seal. The cell and parent are passed in both cases.
  room->_RoomItrCtrl_NewPut(c, chosen->m_CheckUpx, chosen->m_CheckUpy, isDirect ? layer : Layer::NoPlace, true, parent);
  if (isFlip) c->Flip();
  Trace(fmt::format("paste {} layer {} cell {} {}", sealObjName, Room::LayerName(chosen->m_SetBaseLayer),
                    chosen->m_CheckUpx, chosen->m_CheckUpy));
  if (isDirect) return c;
  // The paste: the player drags it from here; the effect's end opens the clicks again.
  engine::Ref<Editor> self(this);
  // With no effect, or one already pasting, the end handler is called directly. Otherwise the
  // click gate that _OnClick_SealStick closed would have nothing here to open it.
  if (SealImageEffect* effect = m_SealImageEffect.Get(); effect && !effect->IsPaste()) {
    effect->StartPaste(c, [self] {
      if (Editor* e = self.Get()) e->SealPasteEndCallBackForPASTE();
    });
  } else {
    SealPasteEndCallBackForPASTE();
  }
  if (engine::ui::Button* change = m_Button_Change.Get()) change->SetInteractable(false);
  c->_local_recursive_ReqRectFill_ORDER(3);
  // Paired with _IsPasteNow(false) in SealPasteComplete.
  c->_IsPasteNow(true);
  _SealTabOUTforPASTE(true);
  return c;
}

// Lowers the used count by one and leaves the held count alone. The result stops at 0, so a
// release with used at 0 stays 0 instead of becoming -1. Names without an index or counts are
// ignored.
void Editor::_OneSealRelease(const std::string& sealObjName) {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const int index = Info::_GetSealUniqueIndex(sealObjName);
  if (!g || index < 0) return;
  const auto counts = g->_order_GetNowSealNumParams(index);
  if (!counts) return;
  g->_order_SetSealUsedNum(index, std::max(0, counts->m_UsedNum - 1));
}

// Adds one held seal and takes its pigments, for Make and Copy alike. All refusals (unknown seal,
// missing counts, held already at kHeldMax) come before the first write, so a false result means
// that nothing was spent or counted.
bool Editor::AddOneSeal(const std::string& sealObjName) {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const int index = Info::_GetSealUniqueIndex(sealObjName);
  const Info::SealDataInfo* info = Info::_GetSearchSealDataInfo(sealObjName);
  if (!g || index < 0 || !info) return false;
  const auto counts = g->_order_GetNowSealNumParams(index);
  if (!counts || counts->m_HaveNum >= kHeldMax) return false;
  // A negative stored count is treated as 0, so -1 becomes 1 and not 0.
  g->_order_SetSealHaveNum(index, std::max(0, counts->m_HaveNum) + 1);
  if (info->m_UsePigList) {
    for (const auto& cost : *info->m_UsePigList) {
      const int id = static_cast<int>(cost.m_id);
      // The stock stops at 0: with 2 in stock and a cost of 5 it becomes 0, not -3.
      g->_order_SetPigmentNum(id, std::max(0, g->_order_GetNowPigmentNum(id) - cost.m_num));
    }
  }
  g->_order_SetMakeSealCount(g->_order_GetMakeSealCount() + 1);
  Trace(fmt::format("make {} held {}", sealObjName, std::max(0, counts->m_HaveNum) + 1));
  return true;
}

// Gives No101 the mode 3 and the rooms from No103 to No303 the mode 3 + id - 1, so an id of 5 in
// that range gives 7. Other rooms give -1, which callers read as no mode. The range test relies on
// the enumerators' numeric order, so reordering them changes the modes.
int Editor::PaintModeOf(scr_01_00_HomeBaseControl_eROOMID room) {
  using R = scr_01_00_HomeBaseControl_eROOMID;
  constexpr int kPaintBlue = 3;
  if (room == R::No101) return kPaintBlue;
  const int id = static_cast<int>(room);
  return id >= static_cast<int>(R::No103) && id <= static_cast<int>(R::No303) ? kPaintBlue + id - 1 : -1;
}

// A room without a mode returns before the world map is requested, so the player stays where they
// are. SetWorldMapMode is a link that may be unset, hence the test before the call.
void Editor::_RequestSolvedExit(scr_01_00_HomeBaseControl_eROOMID room) {
  const int mode = PaintModeOf(room);
  if (mode < 0) return;
  scr_00_00_SystemBaseControl::_RequestToWorldMap(false, false);
  if (scr_00_00_SystemBaseLinks::SetWorldMapMode) scr_00_00_SystemBaseLinks::SetWorldMapMode(mode);
  Trace(fmt::format("paint exit {} mode {}", engine::EnumName(room), mode));
}
