#pragma once
// On a treasure-box sequence: the first of its tracks named in the list has its control
// clip re-pointed, for this director only, at the treasure box's own sequence object of
// the same row, which gets a clip-state store and its own binder run.
#include <string>
#include <vector>

#include "field/core/scr_03_94_PlayableDirectorBiderBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_94_ClipRebind_TreBoxCtrl : public scr_03_94_PlayableDirectorBiderBaseCtrl {
 public:
  void BindObjects() override;

  std::vector<std::string> ArrayTrackNameList = {"PlayTimeLine_Paint_a", "PlayTimeLine_Paint_b",
                                                 "PlayTimeLine_Paint_c", "PlayTimeLine_Paint_d",
                                                 "PlayTimeLine_Completion"};
  std::vector<std::string> ArrayRebindObjPathList = {
      "Sequence/seq_03_00_Que_Tre_Paint_a_Obj", "Sequence/seq_03_00_Que_Tre_Paint_b_Obj",
      "Sequence/seq_03_00_Que_Tre_Paint_c_Obj", "Sequence/seq_03_00_Que_Tre_Paint_d_Obj",
      "Sequence/seq_03_00_Que_Tre_Completion_Obj"};
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;

 protected:
  void OnCreate() override;
};
