#pragma once
// The stage-7 pot manager (a moving pot makes the field busy) and the two stage-7
// gimmicks timeline tracks call.
//
// The pots of the clock tower's entrance: two pots hang on wires over pulleys, each with
// a counter pot; what lies in a pot (key, small ice, big ice) decides how far it sinks.
// The ground holds pot L and the ivy pot R at their bottom until a use-item frees them.
// The manager drives the pots from its own per-frame step and sets the quest itself:
// sub-step 7 of quest 1 at the first move below the top, step 3 when a move ends with
// both pots at their bottom. Saved: [stepL, stepR, nL, goods..., nR, goods...].
// Under --trace: "field pot <L|R> move <from> <to>", "field pot <L|R> at <step>" and
// "field pot goods <L|R> <list>".
#include <array>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
// The stage-7 gimmicks timeline tracks call, reached through this header.
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_GimickCtrl.h"
#include "platform/core/Object.h"

class scr_03_00_FieldAudioClipData;
class scr_03_07_Que01_PotCtrl;

class scr_03_07_Que01_PotMng : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  enum class ePOT : int { L = 0, R = 1, nMAX = 2 };
  enum class ePOS_IDX_L : int { _00 = 0, _01 = 1, _02 = 2, _03 = 3 };
  enum class ePOS_IDX_R : int { _00 = 0, _01 = 1, _02 = 2, _03 = 3, _04 = 4, _05 = 5 };
  enum class ePUT_GOODS : int { GROUND_L = 0, IVY_R = 1, KEY = 2, SMALL_ICE = 3, BIG_ICE = 4 };
  using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

  // Sub-step of quest 1 set at the first move below the top.
  static constexpr int kFirstMoveSubStep = 7;
  // Sub-step of quest 1 that lets the first move raise it to step 2.
  static constexpr int kStepTwoSubStep = 1;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  // Never solved through the answer: the manager sets the quest itself.
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, float /*deltaTime*/) override {
    return eANSWER_STATE::BEF;
  }
  SaveDataPtr SaveData() override;
  // Puts both pots at their saved steps with their saved goods; starts no move. A record
  // shorter than its counts, with a step outside its pot's markers or a goods value
  // outside 0-4 is discarded whole with a Warning.
  void RefLoadData() override;

  void CallPotBln(ePOT pot) { m_eCallPotBln = pot; }
  scr_03_07_Que01_PotCtrl* GetPotCtrl(ePOT pot) const;
  // 120 small ice, 121 big ice, any other code the key.
  static ePUT_GOODS GetGoodsCode(ITEM_CODE itemCode);
  void GoodsPutON(ePOT pot, ITEM_CODE itemCode) { GoodsPutON(pot, GetGoodsCode(itemCode)); }
  void GoodsPutON(ePOT pot, ePUT_GOODS goods);
  void GoodsPutOFF(ePOT pot, ITEM_CODE itemCode) { GoodsPutOFF(pot, GetGoodsCode(itemCode)); }
  void GoodsPutOFF(ePOT pot, ePUT_GOODS goods);
  // The weighing rule: the pot's target step from its goods.
  void PotReqMoveAt(ePOT pot);

  // "First move done", read from sub-step 7 of quest 1 of the live record; the flag is
  // only its cache within one stage start.
  bool IsFirstMoveDone() const;

  static std::string PotName(ePOT pot) { return pot == ePOT::L ? "L" : "R"; }

  std::array<engine::Ref<scr_03_07_Que01_PotCtrl>, 2> ArrayPotCtrl;
  float PotMoveSec = 1.0f;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_PotMove;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_Correct;
  bool m_bReqMovePot = false;
  bool m_bMovePot = false;
  ePOT m_eCallPotBln = ePOT::L;
  // Class-wide; cleared in Init, so a second start of the stage in one run reads the
  // record again.
  inline static bool First_Move = false;

 protected:
  // The hub, then pot L held by the ground at its bottom and pot R by the ivy.
  void OnCreate() override;
  // Stores itself in the hub's m_pStg07_potMng.
  void OnStart() override;
  // The per-frame step: the move under way, the quest and the solution test.
  void OnFrame() override;

 private:
  void PlaySE(const scr_03_00_FieldAudioClipData* se) const;
  void NoteFirstMove();
};
