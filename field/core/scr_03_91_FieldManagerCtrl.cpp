// The hub's construction (its own defaults and sub-managers), its creation (the
// sub-managers that need the hub's scene object) and its start.
#include "field/core/scr_03_91_FieldManagerCtrl.h"

#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/core/scr_03_91_FieldAnalogCursorManager.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "platform/core/Statics.h"
#include "platform/storage/Asset.h"

using Hub = scr_03_91_FieldManagerCtrl;

namespace {
// Brings the hub up in three steps that must keep their order. The constructor makes the members
// that need neither the hub's pointer nor its node, OnCreate publishes the hub in m_pRefAcc and
// makes the remaining managers, and OnStart initialises managers the constructor left without a
// hub. The reset here puts the pointer back to null, because a static member outlives any single
// hub.
ENGINE_STATICS_RESET([] { Hub::m_pRefAcc = nullptr; });
}

// Members are initialised in the order the header declares them, whatever the order of this list,
// so keep the two alike. No manager is given the hub here, since it is not yet fully built; the
// sound, sequence and pigment replace managers receive it in OnStart.
Hub::scr_03_91_FieldManagerCtrl()
    : m_pLoadScnFadeWaitCheckI(std::make_shared<zorvFadeControl::InWaitCHECK_I>("Field Stage Change")),
      m_pLoadScnFadeWaitCheckI_Interstartial(
          std::make_shared<zorvFadeControl::InWaitCHECK_I>("Field Stage Change Interstartial")),
      ArrayStageEventScnInfoList(fieldtables::MakeStageEventScnInfoList()),
      CharMoveMngCtrl(std::make_shared<scr_03_91_FieldCharMoveManagerCtrl>()),
      SoundMngCtrl(std::make_shared<scr_03_91_FieldSoundMngCtrl>()),
      EventSequenceMngCtrl(std::make_shared<scr_03_91_FieldEvSeqManagerCtrl>()),
      PigmentReplaceMngCtrl(std::make_shared<scr_03_91_FieldPigmentReplaceMangerCtrl>()),
      AnalogCurMngCtrl(std::make_shared<scr_03_91_FieldAnalogCursorManager>()) {}

Hub::~scr_03_91_FieldManagerCtrl() = default;

void Hub::OnCreate() {
  // Comes first so that code run while the managers below are being made already finds this hub
  // through the static pointer.
  m_pRefAcc = this;
  m_pTchMngCtrl = std::make_shared<scr_03_91_FieldTouchManagerCtrl>();
  m_pTchEvMngCtrl = std::make_shared<scr_03_91_FieldTchEvManagerCtrl>();
  // The list file is read from the member at this point, so it must be assigned before OnCreate
  // runs. The same holds for SpriteListFile and ItemCodeListFile below.
  m_pQueStepMngCtrl = std::make_shared<scr_03_91_FieldQueStepMngCtrl>(this, QueClearStepListFile);
  m_pPigMngCtrl = std::make_shared<scr_03_91_FieldPigmentManagerCtrl>(this);
  // CreateManager returns null when the hub has no node or the new object cannot be made, which is
  // why the managers set up further down are tested before use.
  m_pLoadScnMngCtrl = CreateManager<scr_03_91_FieldLoadScnMngCtrl>("mng_LoadScn");
  m_pLoadStgScnMngCtrl = CreateManager<scr_03_91_FieldLoadStgScnMngCtrl>("mng_LoadStageScn");
  m_pActIcnMngCtrl = CreateManager<scr_03_91_FieldActionIconManager>("mng_ActionIcon");
  m_pSpriteMngCtrl = CreateManager<scr_03_00_FieldSpriteManager>("mng_Sprte");
  m_pAudioClipMngCtrl = CreateManager<scr_03_00_FieldAudioClipManager>("mng_AudioClip");
  if (scr_03_00_FieldSpriteManager* spr = m_pSpriteMngCtrl.Get()) spr->LoadSpriteInfos(SpriteListFile);
  m_pItemMngCtrl = CreateManager<scr_03_91_FieldItemMngCtrl>("mng_Item");
  if (scr_03_91_FieldItemMngCtrl* item = m_pItemMngCtrl.Get()) item->Init(this, ItemCodeListFile);
  m_pPaintMngCtrl = CreateManager<scr_03_91_FieldPaintMngCtrl>("mng_paint");
  if (scr_03_91_FieldPaintMngCtrl* paint = m_pPaintMngCtrl.Get()) {
    // Unlike the item manager, this one gets its hub by direct assignment, and both of its bit
    // fields start from zero.
    paint->m_pFieldMngCtrl = this;
    paint->iGetPaintBit = 0;
    paint->iDrawPaintBit = 0;
  }
  m_bCharMovePause = false;
  m_pSaveDataMngCtrl = std::make_shared<scr_03_91_FieldSaveDataMngCtrl>(this);
  m_waitForEndOfFrame = engine::EndOfFrame{};
  // These three repeat the initial values in the header and override them, so a changed default
  // has to be changed in both places.
  m_eBootActIcnMoveType = eBOOT_ActIcn_MOVE_TYPE::BootActIcn_NONE;
  m_eObjectTchType = eOBJECT_TOUCH_TYPE::ObjectTch_MOVE;
  m_eStoreItemType = eITEM_STORE_TYPE::LEFT_INSERT;
}

void Hub::OnStart() {
  // The four managers used here come from the constructor, so they need no null test.
  CharMoveMngCtrl->Init();
  SoundMngCtrl->Init(this);
  EventSequenceMngCtrl->Init(this);
  PigmentReplaceMngCtrl->SetFieldMngCtrl(this);
  // The play time starts stopped and at zero: a value given to SetPlayTime before this point is
  // lost, and nothing is measured until StartMeasurePlayTime.
  b_isMeasurePlayTime = false;
  m_fTotalPlayTime = 0.0f;
}
