#pragma once
// Pigment respawn: the stage's placement points refilled with pickups on timers. Owned
// by the hub, stepped while a stage is loaded, paused with the field. The counts only
// rise during a visit, so with the seeding from the record they cap what a stage hands out.
#include <array>
#include <vector>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/scene/TemplateRef.h"

class scr_03_00_BasePigmentCtrl;
class scr_03_00_PigmentPlacementCtrl;
namespace engine {
class Node;
}

class scr_03_91_FieldPigmentReplaceMangerCtrl {
 public:
  static constexpr int PIG_REPLACE_CTRL_CNT = 32;
  static constexpr int kRareKind = 8;

  class PigmentReplaceCtrl {
   public:
    enum class STATE : int { PLACEMENTED = 0, WAIT_PLACEMENT = 1, PLACEMENT = 2 };
    void CallUpdate(float delta);
    void SetWait() {
      m_pPlacePigCtrl = nullptr;
      m_eState = STATE::WAIT_PLACEMENT;
    }
    void ResetTime(float t) { m_fTime = t; }
    void SetPlacementPigment(scr_03_00_BasePigmentCtrl* pickup);

    engine::Ref<scr_03_00_BasePigmentCtrl> m_pPlacePigCtrl;
    // Whether the placing made a pickup (false: its kind has no template).
    bool m_bPickupMade = false;
    float m_fTime = 0.0f;
    STATE m_eState = STATE::PLACEMENT;
  };

  virtual ~scr_03_91_FieldPigmentReplaceMangerCtrl() = default;
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { m_pFieldMngCtrl = pFieldMngCtrl; }
  void SetFieldMngCtrl(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) { Init(pFieldMngCtrl); }
  virtual void CallUpdate();
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // A stage's pigments placed afresh, the common ones taken over, their places reset,
  // and all of them dropped when the stage scene goes.
  virtual void BootStageReplaceObj();
  void LoadStageReplaceObj();
  virtual void LoadStageReplaceObj_Cmn();
  virtual void ResetPigmentPlace();
  virtual void ClearStageReplaceObj() { m_aryPlacemectCtrls.clear(); }

  void ReplacePigmentSub(bool bFadeIn);
  scr_03_00_BasePigmentCtrl* ReplacePigment(int kind, engine::Node* parent, bool bFadeIn);
  bool IsEnablePlacement_CharPos(const scr_03_00_PigmentPlacementCtrl& point) const;

  float PlaceFromCharLength = 2.0f;
  std::array<engine::TemplateRef, 9> ArrayPigmentTemplates{};
  float NormalPig_FITime = 0.2f;
  float BootStageWaitMaxTime = 10.0f;
  float m_NextAppearTime = 10.0f;
  int m_NormalPigmentMax = 30;
  int m_RarePigmentMax = 4;
  float m_ReplaceTime = 10.0f;
  float m_ReplaceTimeMax = 20.0f;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::array<PigmentReplaceCtrl, PIG_REPLACE_CTRL_CNT> m_aryReplaceCtrls{};
  std::vector<engine::Ref<scr_03_00_PigmentPlacementCtrl>> m_aryPlacemectCtrls;
  int m_NormalPigmentNum = 0;
  int m_RarePigmentNum = 0;
  bool m_bIsPause = false;
  // The draws; a test seeds it.
  engine::Random m_oRandom{0x5eedULL};

 private:
  PigmentReplaceCtrl* SlotOf(const scr_03_00_PigmentPlacementCtrl& point);
};
