#pragma once
// The forest's piece puzzle: circular pieces each turned to one of twelve angles; a tap
// selects a piece, a tap on another swaps their angles (on the same one only deselects
// it). Solved when every piece stands at its correct angle, reported on the update after
// the solving swap. Saved: each piece's angle index, in piece order.
// Under --trace: "field rotpzl piece select <i>", "field rotpzl piece swap <i> <j>".
#include <array>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine::render {
class SpriteView;
}
class scr_03_00_FieldAudioClipData;
class scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl;

class scr_03_06_PhtmForst_BefRotPzl_PieceCtrl : public scr_03_95_TouchEventCtrl {
 public:
  enum class eROT_TABLE_INDEX : int { _00 = 0, _01, _02, _03, _04, _05, _06, _07, _08, _09, _10, _11, nMAX };
  static constexpr std::array<float, 12> ArrayRotTable = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};

  void OnClick() override;
  void Init() { m_eRotIdx = DefaultRot; }
  float GetRotDeg(eROT_TABLE_INDEX idx) const;
  bool IsCorrect() const { return m_eRotIdx == CorrectRot; }
  void SetParent(scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl* p) { m_pParentCtrl = p; }
  void SetRotIdx(eROT_TABLE_INDEX i) { m_eRotIdx = i; }
  eROT_TABLE_INDEX GetRotIdx() const { return m_eRotIdx; }
  void SetSelect(bool b) { m_bIsSelect = b; }
  void ResetRot() { m_eRotIdx = DefaultRot; }
  // The piece and its picture turned to (0, 0, -angle).
  void RotationRot();

  eROT_TABLE_INDEX CorrectRot = eROT_TABLE_INDEX::_00;
  eROT_TABLE_INDEX DefaultRot = eROT_TABLE_INDEX::_00;
  engine::Ref<engine::render::SpriteView> Sprr;
  eROT_TABLE_INDEX m_eRotIdx = eROT_TABLE_INDEX::_00;
  engine::Ref<scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl> m_pParentCtrl;
  bool m_bIsSelect = false;

 protected:
  void OnStart() override;
  void OnActivate() override;
  void OnFrame() override;
};

class scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  using Piece = scr_03_06_PhtmForst_BefRotPzl_PieceCtrl;

  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override;
  void CallOnDisable() override;
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) override;
  void CallOnCorrect() override;
  SaveDataPtr SaveData() override;
  // At most one value per piece; one outside 0..11 leaves its piece at its start angle.
  void RefLoadData() override;
  void ResetSetRot();
  void CallOnPiece(Piece* piece) { m_pOnClickPieceCtrl = piece; }

  std::vector<engine::Ref<Piece>> ArrayPieceCtrls;
  engine::Ref<engine::Node> SelectEffectObject;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_Select;
  engine::Ref<scr_03_00_FieldAudioClipData> SE_Set;
  engine::Ref<scr_03_95_TouchEventCtrl> TchEvResetBtn;
  engine::Ref<Piece> m_pSelPieceCtrl;
  engine::Ref<Piece> m_pOnClickPieceCtrl;

 private:
  int IndexOf(const Piece* p) const;
  void PlaySE(const engine::Ref<scr_03_00_FieldAudioClipData>& se) const;
};
