#pragma once
// The enabled proximity action icons of the stage, kept ordered from left to right by
// their world x, with one of them selected (the first one enabled, until it goes). A
// component beside the hub ("mng_ActionIcon"); the icons add and remove themselves.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Lock.h"

class scr_03_91_FieldManagerCtrl;
class scr_03_95_TEC_ActionIconCtrl;

class scr_03_91_FieldActionIconManager : public engine::Component {
 public:
  // Orders two icons by the world x of their nodes, ascending; a destroyed icon sorts last.
  struct ActIcnPosXComparer {
    bool operator()(const engine::Ref<scr_03_95_TEC_ActionIconCtrl>& a,
                    const engine::Ref<scr_03_95_TEC_ActionIconCtrl>& b) const;
  };

  void AddActionIcon(scr_03_95_TEC_ActionIconCtrl* addActIcn);
  // No other icon is selected in place of a removed selection.
  void DelActionIcon(scr_03_95_TEC_ActionIconCtrl* delActIcn);
  void SelectActIcon(scr_03_95_TEC_ActionIconCtrl* actIcn);
  void Clear();
  // Not called by the hub; kept for the icons' interface.
  void CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/) {}
  void CallLateUpdate() {}

  std::vector<engine::Ref<scr_03_95_TEC_ActionIconCtrl>> m_lstActIcnCtrls;
  engine::Lock m_oLockList;
  engine::Ref<scr_03_95_TEC_ActionIconCtrl> m_pNowSelActIcnCtrl;
  engine::Ref<scr_03_95_TEC_ActionIconCtrl> m_pUserSelActIcnCtrl;
};
