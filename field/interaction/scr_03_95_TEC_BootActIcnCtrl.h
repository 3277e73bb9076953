#pragma once
// The boot proxy of an action icon: a second touch target that shows the icon from afar.
// A tap boots the icon when the field's boot move type is not BootActIcn_NONE and both
// the proxy and the icon are at least partly in view; the next touch that misses both
// ends the boot.
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_95_TEC_ActionIconCtrl;

class scr_03_95_TEC_BootActIcnCtrl : public scr_03_95_TouchEventCtrl {
 public:
  void Init(scr_03_95_TEC_ActionIconCtrl* icon);
  void OnClick() override;
  // The base test, and the icon itself was not touched either.
  bool bIsNotTouch() override;

  engine::Ref<scr_03_95_TEC_ActionIconCtrl> m_pParCtrl;

 protected:
  // Active, reset, touchable.
  void OnActivate() override;
  void OnFrame() override;
};
