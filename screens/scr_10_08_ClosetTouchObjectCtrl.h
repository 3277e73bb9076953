#pragma once
// The touchable part of a closet or sketch-book icon: a click hands its value to the list
// (the costume id in the closet, the motion id in the sketch book), open icons only.
#include <string>

#include "data/CharaModelCatalogue.h"
#include "framework/zorvTouchPushActObject_Kinds.h"

class scr_10_08_14_IconListCtrl;

class scr_10_08_ClosetTouchObjectCtrl : public zorvTouchPushActObject_RenderSprite {
 public:
  engine::Ref<scr_10_08_14_IconListCtrl> m_IconListCtrl;
  CharaModelCatalogue::eCharaModelID m_eModel = CharaModelCatalogue::eCharaModelID::_00_Def;
  CharaModelCatalogue::eCharaMotionID m_eMotion = CharaModelCatalogue::eCharaMotionID::_00_Def;
  bool m_IsOpen = false;
  int m_Pos = 0;

  // "_09_kit:_00_IDLE"-style: the declared names of the model and the motion.
  static std::string DebugLine(CharaModelCatalogue::eCharaModelID model, CharaModelCatalogue::eCharaMotionID motion);
  void _TargetOnPointerClick();

 protected:
  void OnStart() override;
};
