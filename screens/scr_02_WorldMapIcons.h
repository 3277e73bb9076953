#pragma once
// The world map's icons: a field-stage icon and a bonus mini-game icon, each a sprite
// touch object that passes its id to the map's action when clicked. A stage icon gives
// itself a centred box collider of its sprite's size when it is created; neither has
// per-frame work.
#include <functional>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvTouchPushActObject_Kinds.h"

class scr_02_StageIconControl : public zorvTouchPushActObject_RenderSprite {
 public:
  using eFieldSTAGE = scr_GameDataInfo::eFieldSTAGE;

  eFieldSTAGE m_AtachStageID = eFieldSTAGE::_01;
  std::function<void(eFieldSTAGE)> m_OnClickAction;

  void _SettingParam(eFieldSTAGE id, std::function<void(eFieldSTAGE)> action);
  void _TargetOnPointerClick();

 protected:
  void OnCreate() override;
  // While enabled the click event reaches the action.
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  unsigned m_token = 0;
};

class scr_02_BonusMiniGameIcon : public zorvTouchPushActObject_RenderSprite {
 public:
  using eBonusSTAGE = scr_GameDataInfo::eBonusSTAGE;

  eBonusSTAGE m_AtachBonusGameID = eBonusSTAGE::_01;
  std::function<void(eBonusSTAGE)> m_OnClickAction;

  void _SettingParam(eBonusSTAGE id, std::function<void(eBonusSTAGE)> action);
  void _TargetOnPointerClick();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  unsigned m_token = 0;
};
