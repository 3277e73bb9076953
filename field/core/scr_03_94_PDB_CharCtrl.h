#pragma once
// Binds a sequence's character placeholders to the live character: the character-motion
// track and "mdl_10_00_Chr_Mdl_00_Def" to its model, "Dummy_Chara" to its object (the
// camera then follows it), "particle ef_shadow" to its shadow.
#include "field/core/scr_03_94_PlayableDirectorBiderBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_94_PDB_CharCtrl : public scr_03_94_PlayableDirectorBiderBaseCtrl {
 public:
  static constexpr const char* kCharMotTrack = "Tlt_03_94_Chage Req Char Mot Track";
  void BindObjects() override;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

 protected:
  void OnCreate() override;
};
