// The field record's snapshot: the field as it stands into the record, and the change
// records between the placement as loaded and as it is now.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "field/core/scr_03_91_FieldDebugCtrl.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/anim/Clip.h"
#include "platform/core/Node.h"

using Info = scr_03_91_StgPlaceObjUpdateInfoI;
using Type = Info::eUPDATE_TYPE;

namespace {
bool VecDiffers(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f;
}
bool VecDiffers(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y >= 1e-10f;
}
}  // namespace

Info::scr_03_91_StgPlaceObjUpdateInfoI(const scr_03_96_StgPlacementObjInfoI& b,
                                       const scr_03_96_StgPlacementObjInfoI& a) {
  const std::string& path = a.m_strPath;
  if (a.m_bDismissed) return;
  if (b.m_bIsEnable != a.m_bIsEnable) AddUpdate(path, Type::ENABLE, engine::FloatList{a.m_bIsEnable ? 1.0f : 0.0f});
  // A channel an animator drives shows a moment of its animation, which would be
  // replayed on every reload.
  const int animated = a.m_iAnimatedChannels | b.m_iAnimatedChannels;
  const auto own = [animated](engine::anim::Channel c) { return (animated & (1 << static_cast<int>(c))) == 0; };
  if (own(engine::anim::Channel::Position) && VecDiffers(b.m_vPos, a.m_vPos)) {
    AddUpdate(path, Type::POS, engine::FloatList{a.m_vPos.x, a.m_vPos.y, a.m_vPos.z});
  }
  if (own(engine::anim::Channel::Rotation) && engine::Dot(b.m_qRot, a.m_qRot) <= 0.999999f) {
    AddUpdate(path, Type::ROT, engine::FloatList{a.m_qRot.x, a.m_qRot.y, a.m_qRot.z, a.m_qRot.w});
  }
  if (own(engine::anim::Channel::Scale) && VecDiffers(b.m_vScal, a.m_vScal)) {
    AddUpdate(path, Type::SCAL, engine::FloatList{a.m_vScal.x, a.m_vScal.y, a.m_vScal.z});
  }
  if (b.m_strSprName != a.m_strSprName) AddUpdate(path, Type::SPR_NAME, a.m_strSprName);
  if (VecDiffers(b.m_vSprSize, a.m_vSprSize)) {
    AddUpdate(path, Type::SPR_SIZE, engine::FloatList{a.m_vSprSize.x, a.m_vSprSize.y});
  }
  if (!(b.m_colSpr == a.m_colSpr)) {
    AddUpdate(path, Type::SPR_COL, engine::FloatList{a.m_colSpr.r, a.m_colSpr.g, a.m_colSpr.b, a.m_colSpr.a});
  }
  if (b.m_fAcMaxDistance != a.m_fAcMaxDistance) {
    AddUpdate(path, Type::AUDIO_MAXDISTANCE, engine::FloatList{a.m_fAcMaxDistance});
  }
  if (b.m_fAcMinDistance != a.m_fAcMinDistance) {
    AddUpdate(path, Type::AUDIO_MINDISTANCE, engine::FloatList{a.m_fAcMinDistance});
  }
}

void scr_03_91_StgPlaceObjUpdateMng::AddChanges(const scr_03_96_StgPlacementObjMng& before,
                                                const scr_03_96_StgPlacementObjMng& after) {
  // The current entries by path in one open-addressed table (entry index + 1, the last
  // of a path wins), with no allocation per entry.
  const auto& now = after.m_lstInfos;
  size_t cap = 16;
  while (cap < now.size() * 2) cap <<= 1;
  std::vector<uint32_t> slots(cap, 0);
  const auto slotOf = [&](std::string_view path) -> uint32_t& {
    for (size_t i = std::hash<std::string_view>{}(path) & (cap - 1);; i = (i + 1) & (cap - 1)) {
      uint32_t& s = slots[i];
      if (s == 0 || now[s - 1]->m_strPath == path) return s;
    }
  };
  bool repeated = false;
  for (size_t i = 0; i < now.size(); ++i) {
    if (!now[i]) continue;
    uint32_t& s = slotOf(now[i]->m_strPath);
    repeated = repeated || s != 0;
    s = static_cast<uint32_t>(i + 1);
  }
  for (size_t i = 0; i < before.m_lstInfos.size(); ++i) {
    const auto& b = before.m_lstInfos[i];
    if (!b) continue;
    // Both lists usually follow the same object list: with no path listed twice, the
    // entry at the same place with the same path is the pair.
    const scr_03_96_StgPlacementObjInfoI* a = nullptr;
    if (!repeated && i < now.size() && now[i] && now[i]->m_strPath == b->m_strPath) {
      a = now[i].get();
    } else if (const uint32_t s = slotOf(b->m_strPath)) {
      a = now[s - 1].get();
    }
    if (!a) {
      scr_03_91_FieldDebugCtrl::printDbgMsg("UnKnown UnloadObject : " + b->m_strPath);
      continue;
    }
    // Built in place first: most objects have not changed and need no record.
    Info record(*b, *a);
    if (record.m_lstUpdates) AddPlaceUpdateInfo(std::move(record));
  }
}

void scr_03_91_FieldStageSaveDataI::TakeSnapshot(scr_03_91_FieldManagerCtrl* hub) {
  scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage) return;
  const auto s = static_cast<std::size_t>(stage->SubStage);
  if (s >= kSubStageCount) return;
  m_stStage.m_eSubStageID = stage->SubStage;

  if (scr_03_91_FieldQueStepMngCtrl* q = hub->m_pQueStepMngCtrl.get()) {
    for (std::size_t i = 0; i < kQuestCount; ++i) {
      m_stStep.m_aryMainQueStep[i] = q->GetMainQueStep(static_cast<scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE>(i));
    }
    m_stStep.m_arySubStepFlags = q->GetSubStepFlag();
    m_stStep.m_eSubStageMax = q->GetSubStageMax();
    // From now on a sub-step change reaches the record in use at once.
    scr_03_91_FieldSaveDataMngCtrl* mng = hub->m_pSaveDataMngCtrl.get();
    if (mng && mng->m_pStgSaveData.get() == this) q->AttachSubStepRecord(mng->m_pStgSaveData);
  }

  // Held items in store order with their uses left, and both paint masks.
  scr_03_91_FieldItemMngCtrl* items = hub->m_pItemMngCtrl.Get();
  if (const scr_03_00_FieldCmn_UIExMngCtrl* ui = hub->m_pUIMngCtrl.Get(); ui && items) {
    m_stItem.m_lstHavItmCodes.clear();
    m_stItem.m_lstHavItmEnableUseCnts.clear();
    for (const auto& slot : ui->GetStoreObjects()) {
      if (!slot || slot->m_eType != scr_03_00_FieldCmn_UIExMngCtrl::StoreObjectI::TYPE::ITEM || slot->m_iCode == 0) {
        continue;
      }
      m_stItem.m_lstHavItmCodes.push_back(slot->m_iCode);
      m_stItem.m_lstHavItmEnableUseCnts.push_back(
          items->GetEnableUseCnt(static_cast<scr_03_91_FieldItemMngCtrl::ITEM_CODE>(slot->m_iCode)));
    }
  }
  if (const scr_03_91_FieldPaintMngCtrl* paints = hub->m_pPaintMngCtrl.Get()) {
    m_stItem.m_iGetPaintFLAG = paints->GetGetPaintBit();
    m_stItem.m_iDrawPaintFLAG = paints->GetDrawBit();
  }

  if (scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get()) {
    m_stChar.m_vPos = chara->node()->Position();
    m_stChar.m_qRot = chara->node()->Rotation();
  }

  // The sub-stage's holders are taken anew: one shared with the last text's values (or
  // a copy of the record) is replaced rather than copied and cleared.
  auto& changes = m_aryStgPlaceObjeUpdateMng[s];
  if (!changes.Alone()) changes = std::make_shared<scr_03_91_StgPlaceObjUpdateMng>();
  changes->Clear();
  if (stage->m_pOnLoadPlaceObjMng) {
    if (auto now = stage->GetPlaceObjeMng_ThisTime()) changes->AddChanges(*stage->m_pOnLoadPlaceObjMng, *now);
  }

  auto& puzzles = m_aryStgPzlSaveDataMng[s];
  if (!puzzles.Alone()) puzzles = std::make_shared<scr_03_91_StgPzlSaveDataMng>();
  puzzles->m_lstPzlSaveDatas.clear();
  for (const auto& proc : stage->m_lstPzlAddProcs) {
    if (!proc) continue;
    if (auto saved = proc->SaveData()) puzzles->m_lstPzlSaveDatas.push_back(std::move(*saved));
  }

  if (const scr_03_91_FieldPigmentManagerCtrl* pig = hub->m_pPigMngCtrl.get()) {
    for (std::size_t i = 0; i < kPigmentCount; ++i) m_data_TempPigments[i] = pig->m_aryGetPigs[i];
  }
}
