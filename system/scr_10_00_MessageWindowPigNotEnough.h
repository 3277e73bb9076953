#pragma once
// The room editor's warning that pigment is missing for a question room: where the
// pigment can be found (the stage's extra stages and the group's mini game, locked until
// the group's field stage is cleared).
#include <vector>

#include "system/scr_10_00_MessageWindowBaseCtrl.h"

class scr_10_00_MessageWindowPigNotEnough : public scr_10_00_MessageWindowBaseCtrl {
 public:
  // Shown as icons; they carry no handler of this window.
  engine::Ref<engine::ui::Button> m_BtnExStage;
  engine::Ref<engine::ui::Button> m_BtnMiniGame;
  engine::Ref<engine::ui::Button> m_BtnLock;
  engine::Ref<engine::ui::Image> m_SpriteExStage;
  engine::Ref<engine::ui::Image> m_SpriteMiniGame;
  engine::Ref<engine::ui::Image> m_SpritePigmentL;
  engine::Ref<engine::ui::Image> m_SpritePigmentR;
  std::vector<SpritePtr> m_StageIconList;     // per stage index
  std::vector<SpritePtr> m_MiniGameIconList;  // per mini-game group
  std::vector<SpritePtr> m_SecretIconList;    // per mini-game group, the locked look

  void SetInfo(eROOMID eRoomId);

  // Rooms No103..No303 map to stage index room - 1 and the group of their floor; any
  // other room to stage 0, group 0.
  static int StageIndexOf(eROOMID eRoomId);
  static int MiniGameGroupOf(eROOMID eRoomId);
  // The field stage whose clear opens a group's mini game.
  static int OpeningStageOf(int group);
};
